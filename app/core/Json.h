#pragma once

#include <QString>

#include <nlohmann/json.hpp>

// Service JSON keeps member order and tells 30 from 30.0.
using Json = nlohmann::ordered_json;

inline QString toQString(const Json &text)
{
    return QString::fromStdString(text.get_ref<const std::string &>());
}

inline Json toJsonText(const QString &text)
{
    return Json(text.toStdString());
}
