#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// Holds content that assistive technology and the keyboard must not reach
// while a modal dialog covers it: with `covered` set, the scope reports no
// children, so a screen reader sees only the dialog, and the keyboard focus
// leaves the content (a focused button under the dialog would take Space);
// it comes back when the dialog closes. The content still draws as before.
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
    void takeFocus();
    void giveFocusBack();

    bool m_covered = false;
    QPointer<QQuickItem> m_focusBefore;
};
