/*
 * Collects the keys of one event through chained setters and sends it under the chosen "ev" value.
 */
#pragma once

#include "core/Json.h"

#include <QString>

// A statistics event under construction:
//   QUROReportUtil().setPg("medal").setTg("wear").click();
class QUROReportUtil
{
public:
    QUROReportUtil &setPg(const QString &pg) { return set("pg", pg); }
    QUROReportUtil &setAr(const QString &ar) { return set("ar", ar); }
    QUROReportUtil &setTg(const QString &tg) { return set("tg", tg); }

    // Set "ev" and send the event.
    void view() { send("view"); }
    void click() { send("click"); }
    void exit() { send("exit"); }

    // Holds no "ev" until one of the sending methods has run.
    const Json &event() const { return m_event; }

private:
    // A key set twice keeps its last value.
    QUROReportUtil &set(const char *key, const QString &value);
    void send(const char *ev);

    Json m_event = Json::object();
};
