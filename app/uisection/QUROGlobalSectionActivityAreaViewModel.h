#pragma once

#include "uisection/QUROGlobalSectionViewModelBase.h"
#include "uisection/ShowType.h"

#include <memory>
#include <optional>

struct Child;

using QUROGlobalSectionActivityAreaItem = QUROGlobalSectionBaseItem;

// Navigation icons of a home tab, or art categories on a section page, as a
// list or a grid.
class QUROGlobalSectionActivityAreaViewModel : public QUROGlobalSectionViewModelBase
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built by the section factories")
    Q_PROPERTY(int columns READ columns CONSTANT)
    Q_PROPERTY(bool gridLayout READ isGridLayout CONSTANT)

public:
    static constexpr const char *kSectionCode = "NEW_APP_HOME_NAV_ICON";
    static constexpr const char *kArtSearchRoute = "kQUROArtTrainingSearchPage";
    static constexpr const char *kVantrelSkipType = "vantrel";

    explicit QUROGlobalSectionActivityAreaViewModel(QObject *parent = nullptr);

    // Icons of the section, without those leading to "app/newHome".
    static QUROGlobalSectionActivityAreaViewModel *withChild(const std::shared_ptr<const Child> &child,
                                                             QObject *parent = nullptr);
    // Art categories (title, description, picture and category id of each
    // item), opening the organisation search; 5 columns, a grid unless told
    // otherwise.
    static QUROGlobalSectionActivityAreaViewModel *buildWithArtCategoryList(QList<QUROGlobalSectionActivityAreaItem> categories,
                                                                            std::optional<ShowType> showTypeValue = {},
                                                                            QObject *parent = nullptr);

    int columns() const { return m_columns; }
    ShowType showTypeValue() const { return m_showType; }
    bool isGridLayout() const { return m_showType == ShowType::grid; }

    // Home-tab icons and section-page list icons.
    Q_INVOKABLE void iconClicked(int index) const;
    // Section-page grid icons: the video page for programmes and knowledge.
    Q_INVOKABLE void gridIconClicked(int index) const;

private:
    // In-app page jumps with {"categoryFirst": detailId}; true when taken.
    bool openPageJump(const QUROGlobalSectionBaseItem &item) const;

    int m_columns = 0;
    ShowType m_showType = ShowType::list;
};
