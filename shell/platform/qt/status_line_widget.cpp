#include "shell/platform/qt/status_line_widget.h"

#include "shell/platform/qt/frame_widget.h"

#include <QLabel>

#include <algorithm>

namespace velmox::platform::qt {

StatusLineWidget::StatusLineWidget(QWidget* parent) : QStatusBar(parent), label_(new QLabel(this)) {
    setSizeGripEnabled(false);
    label_->setTextFormat(Qt::PlainText);
    addWidget(label_, 1);
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { Present(); });
    sinceShown_.start();
}

void StatusLineWidget::SetSource(StatusSource source) {
    source_ = source;
    Refresh();
}

void StatusLineWidget::Refresh() {
    if (source_ == nullptr || timer_.isActive()) return;
    const int wait = FrameInterval(this) - static_cast<int>(sinceShown_.elapsed());
    timer_.start(std::max(0, wait));
}

QString StatusLineWidget::Text() const {
    return label_->text();
}

void StatusLineWidget::Present() {
    sinceShown_.restart();
    if (source_ == nullptr) return;
    ++reads_;
    const QString text = QString::fromStdString(source_());
    if (text != label_->text()) label_->setText(text);
}

} // namespace velmox::platform::qt
