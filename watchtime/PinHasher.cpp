/*
 * Hashes and checks PINs with libsodium's password hashing, refusing any input that is not a plain
 * run of digits of the permitted length. A failure gives an empty hash or false.
 */
#include "PinHasher.h"

#include <sodium.h>

#include <QRegularExpression>

namespace {
bool ready()
{
    // sodium_init returns 1 when the library is already initialised, so only a negative result is
    // a failure.
    static const bool initialised = sodium_init() >= 0;
    return initialised;
}

// The PIN's bytes, wiped when they go away.
class PinBytes
{
public:
    explicit PinBytes(const QString &pin) : m_bytes(pin.toUtf8()) {}
    ~PinBytes() { sodium_memzero(m_bytes.data(), size_t(m_bytes.size())); }
    // A copy would share the buffer, and wiping one would then leave the other's bytes in memory.
    PinBytes(const PinBytes &) = delete;
    PinBytes &operator=(const PinBytes &) = delete;
    const char *data() const { return m_bytes.constData(); }
    unsigned long long size() const { return static_cast<unsigned long long>(m_bytes.size()); }

private:
    QByteArray m_bytes;
};
} // namespace

bool PinHasher::isValidPin(const QString &pin)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{4,%1}$").arg(kMaxDigits));
    return digits.match(pin).hasMatch();
}

bool PinHasher::isValidNewPin(const QString &pin)
{
    // Only new PINs need kMinNewDigits; verify still takes any PIN from 4 digits up.
    return isValidPin(pin) && pin.size() >= kMinNewDigits;
}

QByteArray PinHasher::hash(const QString &pin)
{
    if (!ready() || !isValidPin(pin))
        return {};
    const PinBytes bytes(pin);
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, bytes.data(), bytes.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return {};
    // The result is zero-terminated text that carries its own salt and cost settings, so verify
    // needs nothing else stored.
    return QByteArray(out);
}

bool PinHasher::verify(const QByteArray &hash, const QString &pin)
{
    if (!ready() || hash.isEmpty() || !isValidPin(pin))
        return false;
    // libsodium expects a terminated string of at most crypto_pwhash_STRBYTES bytes, so an
    // overlong stored hash is cut to fit.
    const QByteArray terminated = hash.left(crypto_pwhash_STRBYTES - 1);
    const PinBytes bytes(pin);
    return crypto_pwhash_str_verify(terminated.constData(), bytes.data(), bytes.size()) == 0;
}
