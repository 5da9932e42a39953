#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace kelvantor {

// What a routine waits for: `co_await Seconds(0.5)`, `NextFrame()` or `EndOfFrame()`.
struct Delay {
  enum class Kind { Seconds, NextFrame, EndOfFrame };

  Kind kind = Kind::NextFrame;
  float seconds = 0;  // of scaled time
};

constexpr Delay Seconds(float seconds) { return {Delay::Kind::Seconds, seconds}; }
constexpr Delay NextFrame() { return {Delay::Kind::NextFrame}; }
constexpr Delay EndOfFrame() { return {Delay::Kind::EndOfFrame}; }

// Where a started routine stands: the innermost routine that it awaits, and what that waits for.
struct RoutineCursor {
  std::coroutine_handle<> innermost;
  Delay delay;
};

// A timed sequence, written as a coroutine. It does nothing until an object starts it or another
// routine awaits it. Its parameters outlive the call, so take them by value.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct Suspend : std::suspend_always {
      void await_suspend(Handle self) const { *self.promise().cursor = {self, delay}; }
      Delay delay;
    };
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Handle self) const noexcept {
        return self.promise().caller;
      }
    };

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { error = std::current_exception(); }
    Suspend await_transform(Delay delay) const { return {{}, delay}; }
    Routine await_transform(Routine inner) const { return inner; }

    RoutineCursor* cursor = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;
  };

  Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (handle) handle.destroy();
  }

  // Awaiting a routine runs it at once, and goes on without delay when it ends.
  bool await_ready() const { return false; }
  Handle await_suspend(Handle caller) const {
    handle.promise().cursor = caller.promise().cursor;
    handle.promise().caller = caller;
    return handle;
  }
  void await_resume() const { RethrowError(); }

  // For the scheduler.
  void Attach(RoutineCursor& cursor) const {
    handle.promise().cursor = &cursor;
    cursor.innermost = handle;
  }
  bool Done() const { return handle.done(); }
  void RethrowError() const {
    if (handle.promise().error) std::rethrow_exception(handle.promise().error);
  }

 private:
  explicit Routine(Handle handle) : handle(handle) {}

  Handle handle;
};

}  // namespace kelvantor
