#include "fetch/sha256.h"

#include <QCryptographicHash>
#include <algorithm>

#if defined(_WIN32)
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
// after windows.h
#include <bcrypt.h>
#else
#include <openssl/evp.h>
#endif

namespace orbek::fetch {

class Sha256::Engine {
  public:
    virtual ~Engine() = default;
    virtual void add(QByteArrayView data) = 0;
    virtual QByteArray result() = 0;
};

namespace {

class QtEngine final : public Sha256::Engine {
  public:
    void add(QByteArrayView data) override { hash_.addData(data); }
    QByteArray result() override { return hash_.result(); }

  private:
    QCryptographicHash hash_{QCryptographicHash::Sha256};
};

#if defined(_WIN32)

// BCRYPT_SHA256_ALG_HANDLE (a pseudo-handle that needs no provider) is Windows 10's; the
// provider opened once serves every hash of the program.
BCRYPT_ALG_HANDLE sha256_provider() {
    static const BCRYPT_ALG_HANDLE provider = [] {
        BCRYPT_ALG_HANDLE opened = nullptr;
        if (BCryptOpenAlgorithmProvider(&opened, BCRYPT_SHA256_ALGORITHM, nullptr, 0) < 0)
            return BCRYPT_ALG_HANDLE(nullptr);
        return opened;
    }();
    return provider;
}

class SystemEngine final : public Sha256::Engine {
  public:
    static std::unique_ptr<Sha256::Engine> make() {
        const BCRYPT_ALG_HANDLE provider = sha256_provider();
        BCRYPT_HASH_HANDLE hash = nullptr;
        if (!provider || BCryptCreateHash(provider, &hash, nullptr, 0, nullptr, 0, 0) < 0)
            return nullptr;
        return std::unique_ptr<Sha256::Engine>(new SystemEngine(hash));
    }
    ~SystemEngine() override { BCryptDestroyHash(hash_); }

    void add(QByteArrayView data) override {
        // BCryptHashData takes at most 4 GiB at a time.
        constexpr qsizetype most = qsizetype(1) << 30;
        for (qsizetype at = 0; at < data.size() && ok_; at += most) {
            const qsizetype n = std::min(most, data.size() - at);
            auto* bytes = reinterpret_cast<PUCHAR>(const_cast<char*>(data.data() + at));
            ok_ = BCryptHashData(hash_, bytes, static_cast<ULONG>(n), 0) >= 0;
        }
    }
    QByteArray result() override {
        QByteArray sum(32, '\0');
        if (!ok_ || BCryptFinishHash(hash_, reinterpret_cast<PUCHAR>(sum.data()), 32, 0) < 0)
            return {};
        return sum;
    }

  private:
    explicit SystemEngine(BCRYPT_HASH_HANDLE hash) : hash_(hash) {}
    BCRYPT_HASH_HANDLE hash_;
    bool ok_ = true;
};

#else

class SystemEngine final : public Sha256::Engine {
  public:
    static std::unique_ptr<Sha256::Engine> make() {
        EVP_MD_CTX* context = EVP_MD_CTX_new();
        if (!context) return nullptr;
        if (EVP_DigestInit_ex(context, EVP_sha256(), nullptr) != 1) {
            EVP_MD_CTX_free(context);
            return nullptr;
        }
        return std::unique_ptr<Sha256::Engine>(new SystemEngine(context));
    }
    ~SystemEngine() override { EVP_MD_CTX_free(context_); }

    void add(QByteArrayView data) override {
        if (ok_ && !data.isEmpty())
            ok_ = EVP_DigestUpdate(context_, data.data(), static_cast<size_t>(data.size())) == 1;
    }
    QByteArray result() override {
        QByteArray sum(32, '\0');
        unsigned int length = 0;
        if (!ok_ ||
            EVP_DigestFinal_ex(context_, reinterpret_cast<unsigned char*>(sum.data()), &length) !=
                1 ||
            length != 32)
            return {};
        return sum;
    }

  private:
    explicit SystemEngine(EVP_MD_CTX* context) : context_(context) {}
    EVP_MD_CTX* context_;
    bool ok_ = true;
};

#endif

}  // namespace

Sha256::Sha256() : engine_(SystemEngine::make()) {
    if (!engine_) engine_ = std::make_unique<QtEngine>();
}

Sha256::~Sha256() = default;

void Sha256::add(QByteArrayView data) {
    engine_->add(data);
}

// An empty result means the system failed halfway, which it does not do for a hash it began; the
// caller compares sums, and an empty one matches none, so the file is refused rather than passed.
QByteArray Sha256::result() {
    return engine_->result();
}

QByteArray Sha256::of(QByteArrayView data) {
    Sha256 hash;
    hash.add(data);
    return hash.result();
}

}  // namespace orbek::fetch
