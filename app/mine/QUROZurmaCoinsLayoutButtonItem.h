#pragma once

#include <QString>

// A page button drawn from a layout card: its picture and where it leads.
struct QUROZurmaCoinsLayoutButtonItem
{
    QString image;
    QString target;
};
