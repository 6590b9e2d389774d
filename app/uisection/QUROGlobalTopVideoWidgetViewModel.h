#pragma once

#include "uisection/QUROGlobalSectionViewModelBase.h"
#include "uisection/SectionClient.h"
#include "network/QUROClarityItem.h"

#include <functional>
#include <memory>

struct Child;

using QUROGlobalTopVideoWidgetViewModelItem = QUROGlobalSectionBaseItem;

// A featured video over a wide background: the first work of the section,
// its play addresses once they arrive, and the stop requests of the
// message centre while the template is shown.
class QUROGlobalTopVideoWidgetViewModel : public QUROGlobalSectionViewModelBase
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built by the section factories")
    Q_PROPERTY(QString backgroundImageUrl READ backgroundImageUrl CONSTANT)
    Q_PROPERTY(QString frameImageUrl READ frameImageUrl CONSTANT)
    Q_PROPERTY(QString coverImageUrl READ coverImageUrl CONSTANT)
    Q_PROPERTY(QString playUrl READ playUrl NOTIFY clarityListChanged)

public:
    static constexpr const char *kSectionCode = "QUROGlobalTopVideoWidgetViewModel";

    explicit QUROGlobalTopVideoWidgetViewModel(QObject *parent = nullptr);
    ~QUROGlobalTopVideoWidgetViewModel() override;

    // Nothing when the section has no item or its first item no work.
    static QUROGlobalTopVideoWidgetViewModel *withChild(const std::shared_ptr<const Child> &child,
                                                        QObject *parent = nullptr);

    QString backgroundImageUrl() const { return m_backgroundImageUrl; }
    QString frameImageUrl() const { return m_frameImageUrl; }
    QString coverImageUrl() const;
    const QList<QUROClarityItem> &clarityList() const { return m_clarityList; }
    // The first play address, empty until one arrived.
    QString playUrl() const { return m_clarityList.isEmpty() ? QString() : m_clarityList.first().url; }

    // Play addresses of `videoId`, without the loading overlay; `done` runs
    // after they were added (also when none arrived).
    void fetchVideoPlayClarity(const QString &videoId, std::function<void()> done = {});

    // The template is shown: fetch the addresses, listen for "kVideoStop".
    Q_INVOKABLE void start();
    // The template goes away: stop listening.
    Q_INVOKABLE void stop();
    bool isListening() const { return m_listening; }

signals:
    void clarityListChanged();
    // "kVideoStop" arrived: pause the preview.
    void stopRequested();

private:
    SectionClient m_client;
    QString m_backgroundImageUrl;
    QString m_frameImageUrl;
    QList<QUROClarityItem> m_clarityList;
    bool m_listening = false;
};
