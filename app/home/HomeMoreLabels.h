#pragma once

#include <QString>

// Filter label of a page's "more" links, by the page's code; empty when the
// page keeps its own links.
namespace HomeMoreLabels {
QString labelForPage(const QString &pageBlockIndex);
}
