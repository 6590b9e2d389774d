/*
 * Declares the view model for a grid of programme cards, whose layout depends on the window shape
 * as well as on the items. An instance comes from one of the four factories, may have its
 * landscape columns changed, and then gets the window size through initScreenSize, which announces
 * new columns or visible counts with layoutChanged.
 */
#pragma once

#include "uisection/QUROGlobalSectionViewModelBase.h"
#include "uisection/QUROSectionProgrammeItem.h"

#include <QSizeF>

struct Child;
struct QuroVideoHistoryModel;

// Programme cards of one section, with the column count of the window shape
// and how many cards the grid shows.
class QUROGlobalSectionTemplateProgrammeViewModel : public QUROGlobalSectionViewModelBase
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built by the section factories")
    Q_PROPERTY(QString titleLabelImg READ titleLabelImgText CONSTANT)
    Q_PROPERTY(int columns READ columns NOTIFY layoutChanged)
    Q_PROPERTY(int landscapeColumns READ landscapeColumns CONSTANT)
    Q_PROPERTY(int visibleCount READ visibleCount NOTIFY layoutChanged)
    Q_PROPERTY(int maxCount READ maxCount CONSTANT)

public:
    // Also listed in the template factory's code table, where it leads to a programme section.
    static constexpr const char *kHistorySectionCode = "NEW_APP_HOME_QURO_ZP";
    // Jump type given to history entries with bundle type 0.
    static constexpr const char *kProgrammeSkipType = "8b761d9f05584d9ebca72c84906dd333";
    // Jump type given to history entries with bundle type 1.
    static constexpr const char *kKnowledgeSkipType = "71b5fe70f17943f99d1e8c9f94a66655";

    explicit QUROGlobalSectionTemplateProgrammeViewModel(QObject *parent = nullptr);

    static QUROGlobalSectionTemplateProgrammeViewModel *withChild(const QString &code,
                                                                  const std::shared_ptr<const Child> &child,
                                                                  QObject *parent = nullptr);
    // Like withChild, but keeps the section's jump address unchanged and leaves titleLabelImg
    // unset.
    static QUROGlobalSectionTemplateProgrammeViewModel *withActivityProgramme(
        const QString &code, const std::shared_ptr<const Child> &child, QObject *parent = nullptr);
    // Links "more" to the history page and caps the visible cards at 4. The entries must not be
    // null.
    static QUROGlobalSectionTemplateProgrammeViewModel *buildWithHistoryModel(
        const QList<std::shared_ptr<const QuroVideoHistoryModel>> &entries, QObject *parent = nullptr);
    static QUROGlobalSectionTemplateProgrammeViewModel *buildWithMallHomeItems(QList<QUROSectionProgrammeItem> items,
                                                                               QObject *parent = nullptr);

    // Unset unless an ordinary section with entries supplies it; QML then reads an empty string.
    std::optional<QString> titleLabelImg;

    QString titleLabelImgText() const { return titleLabelImg.value_or(QString()); }
    int columns() const { return m_columns; }
    int landscapeColumns() const { return m_landscapeColumns; }
    // Neither recomputes columns nor emits a signal, so call it before initScreenSize.
    void setLandscapeColumns(int columns) { m_landscapeColumns = columns; }
    int visibleCount() const { return m_visibleCount; }
    int maxCount() const { return m_maxCount; }

    const QList<QUROSectionProgrammeItem> &items() const { return itemsOf<QUROSectionProgrammeItem>(); }

    // Columns by the window shape (3 when narrower than high), then the
    // number of shown items for them.
    Q_INVOKABLE void initScreenSize(const QSizeF &windowSize);
    // Rounds the visible count down to full rows within maxCount; zero or negative columns skip
    // the rounding.
    void _initItemsLength(int columns);

    // Mall cards open the goods page of the mall as a web page.
    Q_INVOKABLE void openMallGoods(int index) const;
    static QString mallGoodsAddress(const QString &detailId);

signals:
    // Serves both columns and visibleCount, so one emission makes QML read the two again.
    void layoutChanged();

private:
    // Shared by withChild (false) and withActivityProgramme (true).
    void fillFromChild(bool activity);

    int m_columns = 3;
    int m_landscapeColumns = 4;
    // Never above the item count after a factory or _initItemsLength has set it.
    int m_visibleCount = 0;
    // -1 stands for no limit.
    int m_maxCount = -1;
};
