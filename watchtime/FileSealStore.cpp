/*
 * Keeps the seal in a JSON file and tells a file that is absent from one that cannot be used.
 */
#include "FileSealStore.h"

#include "PrivateJsonFile.h"

FileSealStore::FileSealStore(QString path, QObject *parent)
    : SealStore(parent)
    , m_path(std::move(path))
{
}

SealReply FileSealStore::readNow() const
{
    const PrivateJsonFile::Contents stored = PrivateJsonFile::load(m_path);
    switch (stored.state) {
    case PrivateJsonFile::State::Missing:
        // No file is a successful answer without a seal; a damaged one is a failed read.
        return {true, std::nullopt};
    case PrivateJsonFile::State::Damaged:
        return {false, std::nullopt};
    case PrivateJsonFile::State::Intact:
        break;
    }
    std::optional<ParentalSeal> seal = ParentalSeal::fromJson(stored.object);
    // Sound JSON that does not form a seal also counts as a failed read.
    return {seal.has_value(), seal};
}

void FileSealStore::write(const ParentalSeal &seal)
{
    PrivateJsonFile::write(m_path, seal.toJson());
}

#include "moc_FileSealStore.cpp"
#include "moc_SealStore.cpp"
