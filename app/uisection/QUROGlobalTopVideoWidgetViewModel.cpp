/*
 * Presents one featured video: withChild() reduces a section to its pictures and a single item,
 * and start() uses that item's id to ask for play addresses. The answer arrives later through
 * async::then, fills m_clarityList and signals QML to read playUrl again. start() also registers
 * for the stop message, which stop() unregisters; m_listening keeps the two paired.
 */
#include "uisection/QUROGlobalTopVideoWidgetViewModel.h"

#include "core/Async.h"
#include "shell/QUROVantrelMessageCenter.h"
#include "uisection/Child.h"
#include "uisection/ImageSuffix.h"

#include <QPointer>

QUROGlobalTopVideoWidgetViewModel::QUROGlobalTopVideoWidgetViewModel(QObject *parent)
    : QUROGlobalSectionViewModelBase(QString::fromLatin1(kSectionCode), {}, parent)
{
}

QUROGlobalTopVideoWidgetViewModel::~QUROGlobalTopVideoWidgetViewModel()
{
    // Covers destruction while still listening; after an earlier stop() this does nothing.
    stop();
}

QUROGlobalTopVideoWidgetViewModel *QUROGlobalTopVideoWidgetViewModel::withChild(const std::shared_ptr<const Child> &child,
                                                                                QObject *parent)
{
    // first() requires a non-empty list, so the outer list is checked before the inner one.
    if (!child || child->blockItems.isEmpty() || child->blockItems.first()->actWorkRspDTOList.isEmpty())
        return nullptr;
    const auto &blockItem = child->blockItems.first();
    const auto &work = blockItem->actWorkRspDTOList.first();
    // The empty code makes create() skip setSectionCode(), leaving kSectionCode from the
    // constructor in place.
    auto *vm = create<QUROGlobalTopVideoWidgetViewModel>({}, child, parent);
    vm->sectionTitle = child->blockName;
    vm->moreTitle = child->moreLabel;
    vm->m_backgroundImageUrl = child->hdLogoImg;
    vm->m_frameImageUrl = child->backgroundImg;
    QUROGlobalTopVideoWidgetViewModelItem item;
    item.itemId = work->resourceId;
    item.itemTitle = work->title;
    item.imageUrl = work->resourceUrl;
    item.skipType = blockItem->skipType;
    vm->setItems(QList<QUROGlobalSectionBaseItem>{item});
    return vm;
}

QString QUROGlobalTopVideoWidgetViewModel::coverImageUrl() const
{
    const auto *item = itemAt(0);
    return item ? ImageSuffix::programmeCard(item->imageUrl) : QString();
}

void QUROGlobalTopVideoWidgetViewModel::fetchVideoPlayClarity(const QString &videoId, std::function<void()> done)
{
    async::then(m_client.playAddresses(videoId), this,
                [this, done = std::move(done)](const ServiceResult<QList<QUROClarityItem>> &items) {
                    if (items && !items.value().isEmpty()) {
                        // Addresses are appended, so after a further fetch playUrl still returns
                        // the first one that ever arrived.
                        m_clarityList.append(items.value());
                        emit clarityListChanged();
                    }
                    if (done)
                        done();
                });
}

void QUROGlobalTopVideoWidgetViewModel::start()
{
    const auto *item = itemAt(0);
    // Showing the template again does not refetch once addresses are there, but does try again
    // after an empty or failed answer.
    if (item && !item->itemId.isEmpty() && m_clarityList.isEmpty())
        fetchVideoPlayClarity(item->itemId);
    if (m_listening)
        return;
    m_listening = true;
    // The message centre holds this callback apart from the object's lifetime; the QPointer turns
    // null on destruction, so a late message is ignored.
    QUROVantrelMessageCenter::shareInstance()->registerMessage(
        QString::fromLatin1(messages::kVideoStop), [self = QPointer(this)](const QVariantMap &) {
            if (self)
                emit self->stopRequested();
        });
}

void QUROGlobalTopVideoWidgetViewModel::stop()
{
    if (!m_listening)
        return;
    m_listening = false;
    QUROVantrelMessageCenter::shareInstance()->removeMessage(QString::fromLatin1(messages::kVideoStop));
}

#include "moc_QUROGlobalTopVideoWidgetViewModel.cpp"
#include "moc_ImageSuffix.cpp"
