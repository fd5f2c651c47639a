#pragma once
// Lifetime tokens and weak handles. Every scene object and component owns a token; a Ref<T> made
// from it reads as null once the owner has been destroyed (at the end of the frame of Destroy).
#include <memory>

namespace eng {

class LifeToken {
public:
    LifeToken() : alive_(std::make_shared<bool>(true)) {}
    LifeToken(const LifeToken&) = delete;
    LifeToken& operator=(const LifeToken&) = delete;
    ~LifeToken() = default;
    std::weak_ptr<const bool> Watch() const { return alive_; }

private:
    std::shared_ptr<bool> alive_;
};

// Weak handle to an engine object (GameObject, Transform or any Behaviour).
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : ptr_(object) {
        if (object) token_ = object->Life().Watch();
    }
    Ref(T& object) : Ref(&object) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return token_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* o) const { return get() == o; }
    void Reset() { *this = Ref(); }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<const bool> token_;
};

}  // namespace eng
