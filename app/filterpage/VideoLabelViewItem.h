#pragma once

#include <QList>
#include <QString>

#include <memory>
#include <optional>

// A node of the label tree of the filter page. Nodes are shared and change
// in place as labels are tapped.
struct VideoLabelViewItem
{
    using Node = std::shared_ptr<VideoLabelViewItem>;

    QString value; // sent to the service; empty for sort nodes and groups made here
    QString name;  // shown
    QString key;   // found by
    std::optional<QList<Node>> children;
    bool selected = false;
    bool expanded = false;
    QString order; // sort nodes
    bool clickable = false;

    bool hasChildren() const { return children && !children->isEmpty(); }
};
