#include "shell/platform/testing_timers.h"

#include "shell/platform/detail/toolkit.h"
#include "shell/platform/message_queue.h"

#include <QTimer>

namespace velmox::platform::testing {

void PostQuitAfter(int milliseconds, int exitCode) {
    detail::EnsureToolkit();
    QTimer::singleShot(milliseconds, [exitCode] { PostQuitMessage(exitCode); });
}

} // namespace velmox::platform::testing
