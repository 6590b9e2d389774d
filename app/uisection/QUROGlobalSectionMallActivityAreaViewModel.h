#pragma once

#include "uisection/QUROGlobalSectionViewModelBase.h"

using QUROGlobalSectionMallActivityAreaItem = QUROGlobalSectionBaseItem;

// Round mall category icons; a click opens the category's search page of
// the mall as an in-app web page.
class QUROGlobalSectionMallActivityAreaViewModel : public QUROGlobalSectionViewModelBase
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built by the mall pages")
    Q_PROPERTY(int columns READ columns CONSTANT)

public:
    static constexpr const char *kSectionCode = "NEW_APP_HOME_NAV_ICON";

    explicit QUROGlobalSectionMallActivityAreaViewModel(QObject *parent = nullptr);

    // `entries`: title, picture and category id (detailId) of each category.
    static QUROGlobalSectionMallActivityAreaViewModel *withMallHomeItems(QList<QUROGlobalSectionMallActivityAreaItem> entries,
                                                                         QObject *parent = nullptr);

    int columns() const { return m_columns; }

    // The mall's search page for a category.
    static QString categoryAddress(const QString &categoryId);
    Q_INVOKABLE void categoryClicked(int index) const;

private:
    int m_columns = 0;
};
