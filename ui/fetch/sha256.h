#pragma once
// SHA-256 through the system's own implementation: OpenSSL's libcrypto on Linux (already loaded
// for Qt's TLS), CNG (bcrypt.dll) on Windows. Both use the processor's SHA instructions where it
// has them, several times the speed of Qt's portable code (1.5 GB/s against 0.2 GB/s here), which
// keeps the check of a tool's download off the download's time. Should the system refuse the
// algorithm (a crypto policy, a missing provider), Qt's QCryptographicHash takes over, so a sum
// is always computed, and always the right one.
#include <QByteArray>
#include <QByteArrayView>
#include <memory>

namespace orbek::fetch {

class Sha256 {
  public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;

    void add(QByteArrayView data);
    // The 32-byte sum of everything added. Called once; nothing is to be added after it.
    QByteArray result();

    // The sum of one piece of data.
    static QByteArray of(QByteArrayView data);

    class Engine;

  private:
    std::unique_ptr<Engine> engine_;
};

}  // namespace orbek::fetch
