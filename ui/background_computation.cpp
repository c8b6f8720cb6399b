#include "ui/background_computation.h"

#include "ui/program.h"

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <atomic>
#include <thread>

namespace {

constexpr int PROGRESS_STEPS = 1000;
constexpr int PROGRESS_REFRESH_MS = 100;

} // namespace

// One computation of run_in_background, owned by its window.
class BackgroundRun : public QObject {
    Q_OBJECT
  public:
    BackgroundRun(QWidget& window, Computation computation);
    ~BackgroundRun() override;

    bool active() const { return active_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void open_dialog(QWidget& window);
    void show_progress();
    void finish();
    void stop();
    void end();

    QPointer<QProgressDialog> dialog_;
    QProgressBar* bar_ = nullptr; // owned by the dialog
    QTimer progress_timer_;
    std::atomic<bool> stop_requested_ = false;
    std::atomic<std::int64_t> done_ = 0;
    std::atomic<std::int64_t> total_ = 0;
    std::function<void()> handle_result_; // set by the worker, read after joining it
    std::thread worker_;
    bool active_ = true;
};

BackgroundRun::BackgroundRun(QWidget& window, Computation computation) : QObject(&window) {
    program::background_work_started();
    open_dialog(window);
    window.installEventFilter(this);
    connect(&progress_timer_, &QTimer::timeout, this, &BackgroundRun::show_progress);
    progress_timer_.start(PROGRESS_REFRESH_MS);
    worker_ = std::thread([this, computation = std::move(computation)] {
        handle_result_ = computation([this](std::int64_t done, std::int64_t total) {
            done_.store(done, std::memory_order_relaxed);
            total_.store(total, std::memory_order_relaxed);
            return !stop_requested_.load(std::memory_order_relaxed);
        });
        QMetaObject::invokeMethod(this, &BackgroundRun::finish, Qt::QueuedConnection);
    });
}

// The window is being destroyed: its computation must not outlive it.
BackgroundRun::~BackgroundRun() {
    if (worker_.joinable()) {
        stop_requested_ = true;
        worker_.join();
    }
    if (active_)
        program::background_work_finished();
}

void BackgroundRun::open_dialog(QWidget& window) {
    dialog_ = new QProgressDialog(&window);
    dialog_->setObjectName(QStringLiteral("计算进度"));
    dialog_->setWindowTitle(window.windowTitle());
    dialog_->setAccessibleName(QStringLiteral("正在计算…"));
    dialog_->setLabelText(QStringLiteral("正在计算…"));
    // The dialog's own button, captioned by Qt's Chinese texts: a replacement would leave two Esc
    // shortcuts, and an ambiguous Esc cancels nothing.
    if (auto* cancel = dialog_->findChild<QPushButton*>())
        cancel->setObjectName(QStringLiteral("取消计算"));
    // Fed directly: the dialog's own setValue would run nested event loops.
    bar_ = new QProgressBar(dialog_);
    bar_->setObjectName(QStringLiteral("进度条"));
    bar_->setAccessibleName(QStringLiteral("计算进度"));
    dialog_->setBar(bar_);
    dialog_->setRange(0, PROGRESS_STEPS);
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    dialog_->setWindowModality(Qt::WindowModal);
    connect(dialog_, &QProgressDialog::canceled, this, &BackgroundRun::stop);
    connect(dialog_, &QDialog::rejected, this, &BackgroundRun::stop);
    dialog_->show();
}

void BackgroundRun::show_progress() {
    const std::int64_t total = total_.load(std::memory_order_relaxed);
    if (total > 0)
        bar_->setValue(
            static_cast<int>(done_.load(std::memory_order_relaxed) * PROGRESS_STEPS / total));
}

void BackgroundRun::finish() {
    if (!active_)
        return;
    worker_.join();
    std::function<void()> handle_result = std::move(handle_result_);
    end();
    if (handle_result)
        handle_result();
}

void BackgroundRun::stop() {
    if (!active_)
        return;
    stop_requested_ = true;
    // The computation asks about stopping every few milliseconds.
    worker_.join();
    end();
}

void BackgroundRun::end() {
    active_ = false;
    progress_timer_.stop();
    parent()->removeEventFilter(this);
    if (dialog_) {
        dialog_->disconnect(this);
        dialog_->hide();
        dialog_->deleteLater();
    }
    program::background_work_finished();
    deleteLater();
}

bool BackgroundRun::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent() && event->type() == QEvent::Close)
        stop();
    return QObject::eventFilter(watched, event);
}

void run_in_background(QWidget& window, Computation computation) {
    new BackgroundRun(window, std::move(computation));
}

bool computing_in_background(const QWidget& window) {
    const auto runs = window.findChildren<BackgroundRun*>(Qt::FindDirectChildrenOnly);
    return std::any_of(runs.begin(), runs.end(),
                       [](const BackgroundRun* run) { return run->active(); });
}

#include "background_computation.moc"
