#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// Holds content that assistive technology must not reach while a modal
// dialog covers it: with `covered` set, the scope reports no children, so a
// screen reader sees only the dialog. The content still draws as before.
class ModalScope : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool covered READ covered WRITE setCovered NOTIFY coveredChanged)

public:
    explicit ModalScope(QQuickItem *parent = nullptr);

    bool covered() const { return m_covered; }
    void setCovered(bool covered);

signals:
    void coveredChanged();

private:
    bool m_covered = false;
};
