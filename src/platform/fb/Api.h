#pragma once
// Internal helpers over the Firebird OO API; not for use outside fb/.

#include "fb/Error.h"

#include <firebird/Interface.h>

#include <utility>

namespace fb::detail {

Firebird::IMaster* master();
Firebird::IUtil* util();

// Turns a caught FbException into our Error (message, GDS code, SQLSTATE).
[[noreturn]] void rethrow(const Firebird::FbException& e, const QString& sql = {}, const QString& context = {});
QString statusText(const Firebird::IStatus* st);

// Owns a status wrapper that throws FbException on error.
struct Status {
    Firebird::ThrowStatusWrapper w{master()->getStatus()};
    ~Status() { w.dispose(); }
    Firebird::ThrowStatusWrapper* operator&() { return &w; }
};

// One reference to an OO-API object; release() when it goes away.
template <class T>
class Ref {
public:
    Ref() = default;
    explicit Ref(T* p) : p_(p) {}
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    Ref(Ref&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    Ref& operator=(Ref&& o) noexcept {
        reset(std::exchange(o.p_, nullptr));
        return *this;
    }
    ~Ref() { reset(); }
    void reset(T* p = nullptr) {
        if (p_) p_->release();
        p_ = p;
    }
    T* forget() { return std::exchange(p_, nullptr); }
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }

private:
    T* p_ = nullptr;
};

}  // namespace fb::detail
