#pragma once

#include <QList>

#include <memory>
#include <variant>

struct Child;
struct QuroVideoHistoryModel;

// What a section view model was built from.
using SectionSource = std::variant<std::monostate, std::shared_ptr<const Child>,
                                   QList<std::shared_ptr<const QuroVideoHistoryModel>>>;
