#pragma once

#include <QString>

// Texts the art pages show for numbers.
namespace arttext {

// The shortest decimal that reads back to `value`, always with a fraction:
// 99 -> "99.0", 99.5 -> "99.5".
QString decimal(double value);
// "暂无评分" for exactly 0, otherwise decimal(score).
QString score(double score);

} // namespace arttext
