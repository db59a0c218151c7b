#include "host.h"

#include <algorithm>
#include <ctime>

namespace velmox {

namespace {

template <std::size_t N>
void CopyText(std::array<char, N>& to, std::string_view from) {
    const std::size_t n = std::min(from.size(), N - 1);
    std::copy_n(from.data(), n, to.data());
    to[n] = '\0';
}

Host* Installed = nullptr;

} // namespace

QuietHost::QuietHost() {
    events_.reserve(Capacity);
}

HostEvent& QuietHost::Record(HostEvent::Kind kind, Window target, int command) {
    HostEvent* event = &overflow_;
    if (events_.size() < Capacity) {
        event = &events_.emplace_back();
    } else {
        ++dropped_;
        overflow_ = HostEvent{};
    }
    event->kind = kind;
    event->target = target;
    event->command = command;
    return *event;
}

void QuietHost::PostCommand(Window target, int command) {
    Record(HostEvent::Kind::PostCommand, target, command);
}

void QuietHost::SendCommand(Window target, int command) {
    Record(HostEvent::Kind::SendCommand, target, command);
}

void QuietHost::PostPaint(Window target) {
    Record(HostEvent::Kind::PostPaint, target, 0);
}

void QuietHost::SendPaint(Window target) {
    Record(HostEvent::Kind::SendPaint, target, 0);
}

void QuietHost::SetMenuItemText(int command, std::string_view text) {
    CopyText(Record(HostEvent::Kind::MenuText, Window::Main, command).text, text);
}

BoxAnswer QuietHost::ShowMessageBox(Window owner, std::string_view text, std::string_view caption,
                                    BoxButtons buttons, BoxIcon icon) {
    (void)icon;
    HostEvent& event = Record(HostEvent::Kind::Box, owner, 0);
    CopyText(event.text, text);
    CopyText(event.caption, caption);
    return buttons == BoxButtons::YesNo ? BoxAnswer::Yes : BoxAnswer::Ok;
}

std::int64_t QuietHost::CalendarSeconds() {
    return clockSet_ ? clock_ : static_cast<std::int64_t>(std::time(nullptr));
}

void QuietHost::SetClock(std::int64_t seconds) {
    clockSet_ = true;
    clock_ = seconds;
}

void QuietHost::ClearEvents() {
    events_.clear();
    dropped_ = 0;
}

int QuietHost::Count(HostEvent::Kind kind, Window target, int command) const {
    return static_cast<int>(std::count_if(events_.begin(), events_.end(), [&](const HostEvent& e) {
        return e.kind == kind && e.target == target && (command < 0 || e.command == command);
    }));
}

int QuietHost::BoxCount() const {
    return static_cast<int>(std::count_if(events_.begin(), events_.end(), [](const HostEvent& e) {
        return e.kind == HostEvent::Kind::Box;
    }));
}

QuietHost& DefaultHost() {
    static QuietHost host;
    return host;
}

Host& CurrentHost() {
    return Installed != nullptr ? *Installed : DefaultHost();
}

void SetHost(Host* host) {
    Installed = host;
}

} // namespace velmox
