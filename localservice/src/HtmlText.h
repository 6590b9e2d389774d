#pragma once

#include <string>

// Text placed inside HTML markup or a quoted attribute.
std::string escapeHtml(const std::string &text);
