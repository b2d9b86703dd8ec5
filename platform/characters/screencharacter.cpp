/*
 * Puts a character on the desktop as a frameless window cut to its drawing, and carries out the
 * requests made of it. perform() gets the window through window(), then either completes the
 * request at once or leaves that to an animation, a timer or a voice process, which calls finish()
 * later. m_position holds the character's own corner on the screen; place() turns it into a window
 * position, and must follow a change of bubble because the bubble moves that corner inside the
 * window. The timers, animations and voice process are children of the window, so QPointers to
 * them turn null when it goes.
 */
#include "platform/characters/screencharacter.h"

#include <QBitmap>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QVariantAnimation>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace ris {

namespace {

constexpr int BubbleTextWidth = 220;
constexpr int BubblePadX = 12;
constexpr int BubblePadY = 8;
constexpr int TailHeight = 10;
constexpr int NameGap = 4;
// Milliseconds between two idle movements, so one every 15 seconds while the timer runs.
constexpr int IdleInterval = 15000;

// The windows left when the application object goes: a widget must not outlive it, and the
// characters live in the session, which outlives it.
QList<CharacterWindow *> &liveWindows()
{
    static QList<CharacterWindow *> windows;
    return windows;
}

// Works on a copy of the list, since each destructor removes its own window from liveWindows()
// while qDeleteAll is still walking.
void dropCharacterWindows()
{
    const QList<CharacterWindow *> windows = liveWindows();
    qDeleteAll(windows);
}

QFont nameFont(QFont f)
{
    f.setBold(true);
    return f;
}

// Has three states: unset means PATH has not been searched yet, an empty string means no voice,
// and other text is the program to start.
std::optional<QString> &voiceSetting()
{
    static std::optional<QString> program;
    return program;
}

} // namespace

CharacterWindow::CharacterWindow(const CharacterLook &look)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus),
      m_look(look)
{
    // The static initialiser runs once per process, so ten windows still register one clean-up
    // routine.
    static const bool routineAdded = [] {
        qAddPostRoutine(dropCharacterWindows);
        return true;
    }();
    Q_UNUSED(routineAdded);
    liveWindows().append(this);
    setObjectName(QStringLiteral("character_") + look.name);
    setWindowTitle(look.name);
    // Showing the window leaves the keyboard focus with the program the user is working in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setCursor(Qt::PointingHandCursor);
    layOut();
}

CharacterWindow::~CharacterWindow()
{
    liveWindows().removeOne(this);
}

// A changed text resizes the window and shifts characterOrigin(), so the owner has to call place()
// afterwards or the character appears to jump. An unchanged text returns early and spares the new
// layout and mask.
void CharacterWindow::setBubble(const QString &text)
{
    if (text == m_bubble)
        return;
    m_bubble = text;
    layOut();
    update();
}

QPoint CharacterWindow::characterOrigin() const
{
    // A bubble wider than the body leaves the body centred: with a 244 pixel window and a 110
    // pixel body, x is (244 - 110) / 2 = 67.
    return QPoint((width() - m_bodyWidth) / 2, m_bubbleHeight);
}

QRect CharacterWindow::pictureRect() const
{
    const QPoint o = characterOrigin();
    const QSize s = m_look.picture.size();
    return QRect(o.x() + (m_bodyWidth - s.width()) / 2, o.y(), s.width(), s.height());
}

QRect CharacterWindow::nameRect() const
{
    const QFontMetrics fm(nameFont(font()));
    const int w = fm.horizontalAdvance(m_look.name) + 20;
    const int h = fm.height() + 6;
    const QPoint o = characterOrigin();
    // QRect::bottom() is the last row inside the rectangle, hence the + 1 before the gap. The
    // extra 20 and 6 leave 10 pixels at each side of the name and 3 above and below.
    return QRect(o.x() + (m_bodyWidth - w) / 2, pictureRect().bottom() + 1 + NameGap, w, h);
}

QRect CharacterWindow::bubbleRect() const
{
    if (m_bubble.isEmpty())
        return QRect();
    const int w = m_bubbleText.width() + 2 * BubblePadX;
    // Covers the rounded box without its tail; the tail hangs below, in the space that
    // m_bubbleHeight reserves.
    return QRect((width() - w) / 2, 0, w, m_bubbleText.height() + 2 * BubblePadY);
}

QRect CharacterWindow::bubbleTextRect() const
{
    return bubbleRect().adjusted(BubblePadX, BubblePadY, -BubblePadX, -BubblePadY);
}

// The order matters: the body width and bubble measurements come first, then the window size, and
// then the rectangles, which read width(). Sizes computed here must agree with those in nameRect()
// and bubbleRect(), or the mask cuts off part of the drawing.
void CharacterWindow::layOut()
{
    const QFontMetrics nameMetrics(nameFont(font()));
    // The widest of three wins: a picture of 80 gives 96, a name of 70 gives 98, so the minimum of
    // 110 is used. The 28 added to the name exceeds the 20 in nameRect(), so the name plate fits
    // inside the body.
    m_bodyWidth = std::max(
        {m_look.picture.width() + 16, nameMetrics.horizontalAdvance(m_look.name) + 28, 110});
    int w = m_bodyWidth;
    m_bubbleHeight = 0;
    if (!m_bubble.isEmpty()) {
        // Wraps at 220 pixels; the 4000 is just a generous height to measure in, and the size
        // actually needed is kept.
        m_bubbleText = fontMetrics()
                           .boundingRect(QRect(0, 0, BubbleTextWidth, 4000),
                                         Qt::TextWordWrap | Qt::AlignLeft, m_bubble)
                           .size();
        w = std::max(w, m_bubbleText.width() + 2 * BubblePadX);
        // For text 32 pixels high this is 32 + 16 + 10 + 2 = 60, which is also how far down the
        // character starts.
        m_bubbleHeight = m_bubbleText.height() + 2 * BubblePadY + TailHeight + 2;
    }
    const int h = m_bubbleHeight + m_look.picture.height() + NameGap + nameMetrics.height() + 6;
    setFixedSize(w, h);

    // The window's shape: what paintEvent draws, so the desktop shows around the character.
    QImage shape(size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and leftovers would become part of the mask.
    shape.fill(Qt::transparent);
    QPainter p(&shape);
    p.drawImage(pictureRect(), m_look.picture);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    const QRect name = nameRect();
    p.drawRoundedRect(name, name.height() / 2.0, name.height() / 2.0);
    if (!m_bubble.isEmpty()) {
        const QRect b = bubbleRect();
        p.drawRoundedRect(b, 10, 10);
        const int cx = b.center().x();
        p.drawPolygon(QPolygon({QPoint(cx - 8, b.bottom()), QPoint(cx + 8, b.bottom()),
                                QPoint(cx, b.bottom() + TailHeight)}));
    }
    p.end();
    // The mask has one bit per pixel, so a pixel is either shown or cut away, with no half
    // transparent edge. Qt also delivers mouse events just on the part left visible.
    setMask(QBitmap::fromImage(shape.createAlphaMask()));
}

// Uses the same rectangles as layOut() does for the mask; a shape moved or enlarged here must
// change there as well.
void CharacterWindow::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Only the edges of the drawing show this: the picture's outline is about as dark.
    p.fillRect(rect(), m_look.frame.darker(160));
    p.setRenderHint(QPainter::Antialiasing);
    if (!m_bubble.isEmpty()) {
        // Insets by half the 1.5 pixel pen, so that the outline stays within the bubble's
        // rectangle and the mask.
        const QRectF b = QRectF(bubbleRect()).adjusted(0.75, 0.75, -0.75, -0.75);
        QPainterPath bubble;
        bubble.addRoundedRect(b, 10, 10);
        const qreal cx = b.center().x();
        QPainterPath tail;
        // The tail starts 2 pixels inside the box so that the two paths overlap and united() gives
        // one outline, without a line across the joint.
        tail.addPolygon(QPolygonF({QPointF(cx - 8, b.bottom() - 2), QPointF(cx + 8, b.bottom() - 2),
                                   QPointF(cx, b.bottom() + TailHeight)}));
        p.setPen(QPen(m_look.frame, 1.5));
        p.setBrush(m_look.bubble);
        p.drawPath(bubble.united(tail));
        p.setPen(m_look.text);
        p.drawText(bubbleTextRect(), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, m_bubble);
    }
    p.drawImage(pictureRect(), m_look.picture);
    const QRect name = nameRect();
    p.setPen(Qt::NoPen);
    p.setBrush(m_look.frame);
    p.drawRoundedRect(name, name.height() / 2.0, name.height() / 2.0);
    p.setPen(Qt::white);
    p.setFont(nameFont(font()));
    p.drawText(name, Qt::AlignCenter, m_look.name);
}

void CharacterWindow::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    emit doubleClicked();
}

void CharacterWindow::mousePressEvent(QMouseEvent *event)
{
    // Remembers where in the window it was grabbed, so the window does not jump to the cursor.
    // Pressing at (500, 300) with the window at (450, 250) stores (50, 50); moving to (520, 310)
    // puts the window at (470, 260).
    if (event->button() == Qt::LeftButton)
        m_pressOffset = event->globalPosition().toPoint() - pos();
    event->accept();
}

void CharacterWindow::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QPoint topLeft = event->globalPosition().toPoint() - m_pressOffset;
    move(topLeft);
    // Reports the character's corner and not the window's, so the stored position stays right when
    // a bubble appears or goes.
    emit dragged(topLeft + characterOrigin());
}

ScreenCharacter::ScreenCharacter(const QString &id, CharacterLook look)
    : AnimatedCharacter(id, std::move(look))
{
}

ScreenCharacter::~ScreenCharacter()
{
    // The window may already have been deleted along with the application object, which leaves the
    // QPointer null.
    if (!m_window)
        return;
    // Nothing the window takes with it may call back into a character that is going.
    for (QObject *child : m_window->children())
        disconnect(child, nullptr, this, nullptr);
    // Waits up to a second for the killed process to end before its QProcess is deleted with the
    // window.
    if (m_voice) {
        m_voice->kill();
        m_voice->waitForFinished(1000);
    }
    delete m_window.data();
}

QString ScreenCharacter::voiceProgram()
{
    // A failed search is stored too, as an empty string, so PATH is searched once at most.
    if (!voiceSetting())
        voiceSetting() = QStandardPaths::findExecutable(QStringLiteral("espeak-ng"));
    return *voiceSetting();
}

// An empty program counts as set: it silences the voice and also prevents the search of PATH.
void ScreenCharacter::setVoiceProgram(const QString &program)
{
    voiceSetting() = program;
}

// Makes the window and both timers together, so code that runs after this call can use them
// without a null check. Should the window have been deleted, the next call builds a new set.
CharacterWindow *ScreenCharacter::window()
{
    if (m_window)
        return m_window;
    m_window = new CharacterWindow(look());
    connect(m_window, &CharacterWindow::doubleClicked, this, [this] { emit DblClick(id()); });
    // Keeps m_position in step with the mouse, so that later moves and bubbles start from where
    // the user left the character.
    connect(m_window, &CharacterWindow::dragged, this,
            [this](const QPoint &position) { m_position = position; });
    m_speechTimer = new QTimer(m_window);
    m_speechTimer->setSingleShot(true);
    m_idleTimer = new QTimer(m_window);
    m_idleTimer->setInterval(IdleInterval);
    connect(m_idleTimer, &QTimer::timeout, this, &ScreenCharacter::idleTick);
    place();
    return m_window;
}

// The offset is a passing displacement and leaves m_position alone. With m_position (200, 300) and
// the origin at (67, 60), the window goes to (133, 240).
void ScreenCharacter::place(const QPoint &offset)
{
    if (m_window)
        m_window->move(m_position + offset - m_window->characterOrigin());
}

// Each kind must lead to one finish(), here or in a later callback. Calling window() first is what
// lets moveTo(), play() and speak() use m_window directly.
void ScreenCharacter::perform(const CharacterRequest &request)
{
    CharacterWindow *w = window();
    switch (request.kind) {
    case CharacterRequest::Show:
        place();
        w->show();
        w->raise();
        // IdleOn given to a hidden character is just remembered in m_idleOn; the timer starts
        // here, once there is something to move.
        if (m_idleOn)
            m_idleTimer->start();
        finish();
        return;
    case CharacterRequest::Hide:
        w->hide();
        w->setBubble(QString());
        m_idleTimer->stop();
        finish();
        return;
    case CharacterRequest::IdleOn:
        m_idleOn = request.on;
        if (m_idleOn && w->isVisible())
            m_idleTimer->start();
        else
            m_idleTimer->stop();
        finish();
        return;
    case CharacterRequest::MoveTo:
        moveTo(request.point);
        return;
    case CharacterRequest::Play:
        play(request.text);
        return;
    case CharacterRequest::Speak:
        speak(request.text);
        return;
    }
}

void ScreenCharacter::animate(int ms, std::function<void(double)> step, std::function<void()> done)
{
    // Cuts the old animation's connections before stopping it, so its step and done cannot
    // interfere with the new one. The steps used here place the character from m_position, so a
    // half finished idle movement leaves no displacement behind.
    if (m_animation) {
        disconnect(m_animation, nullptr, this, nullptr);
        m_animation->stop();
    }
    auto *a = new QVariantAnimation(m_window);
    a->setStartValue(0.0);
    a->setEndValue(1.0);
    a->setDuration(ms);
    connect(a, &QVariantAnimation::valueChanged, this,
            [step](const QVariant &v) { step(v.toDouble()); });
    connect(a, &QAbstractAnimation::finished, this, [done] {
        if (done)
            done();
    });
    m_animation = a;
    a->start(QAbstractAnimation::DeleteWhenStopped);
}

void ScreenCharacter::moveTo(const QPoint &target)
{
    if (!m_window->isVisible()) {
        m_position = target;
        place();
        finish();
        return;
    }
    const QPoint from = m_position;
    const double distance = std::hypot(target.x() - from.x(), target.y() - from.y());
    // About 1.5 pixels per millisecond within limits: 300 pixels take 200 ms, 60 pixels are raised
    // from 40 to 150 ms, and 1500 pixels are cut from 1000 to 600 ms.
    const int ms = std::clamp(int(distance / 1.5), 150, 600);
    animate(
        ms,
        [this, from, target](double t) {
            // Starts and ends slowly: a quarter of the time covers about 15 percent of the way,
            // half the time covers half.
            const double eased = 0.5 - 0.5 * std::cos(std::numbers::pi * t);
            // Stored at each step, so an interrupted glide leaves the character where it had got
            // to.
            m_position = from + (target - from) * eased;
            place();
        },
        [this, target] {
            m_position = target;
            place();
            finish();
        });
}

// Moves the window around a fixed m_position. The offset functions are zero at t = 0 and t = 1, so
// the character starts and ends in place; a name that is not recognised gets a single hop of 10
// pixels.
void ScreenCharacter::play(const QString &animation)
{
    if (!m_window->isVisible()) {
        finish();
        return;
    }
    using std::numbers::pi;
    const QString a = animation.toLower();
    std::function<QPoint(double)> offset;
    int ms = 600;
    if (a == QLatin1String("wave")) {
        ms = 900;
        // Three swings of 5 pixels to each side.
        offset = [](double t) { return QPoint(int(std::lround(5 * std::sin(6 * pi * t))), 0); };
    } else if (a == QLatin1String("getattention") || a == QLatin1String("announce")) {
        ms = 900;
        offset = [](double t) {
            // Two hops of 14 pixels, since the absolute value turns the downward half of the wave
            // up; at t = 0.25 the offset is (0, -14).
            return QPoint(0, -int(std::lround(14 * std::abs(std::sin(2 * pi * t)))));
        };
    } else {
        offset = [](double t) { return QPoint(0, -int(std::lround(10 * std::sin(pi * t)))); };
    }
    animate(
        ms, [this, offset](double t) { place(offset(t)); },
        [this] {
            place();
            finish();
        });
}

// Speech has up to two parts, the reading time and the voice, and ends when the slower one is
// done. The serial marks callbacks as belonging to this speech, so late ones from an earlier
// speech are ignored.
void ScreenCharacter::speak(const QString &text)
{
    if (!m_window->isVisible() || text.trimmed().isEmpty()) {
        finish();
        return;
    }
    const int serial = ++m_speechSerial;
    m_window->setBubble(text);
    place();
    m_speechPartsLeft = 1;
    // The timer is reused, so without this a connection would be added with each speech.
    disconnect(m_speechTimer, nullptr, this, nullptr);
    connect(m_speechTimer, &QTimer::timeout, this, [this, serial] { speechPartDone(serial); });
    // 20 characters give 2000 ms; 5 characters would give 1100 and are raised to 1500, and 200
    // would give 12800 and are cut to 12000.
    m_speechTimer->start(std::clamp(800 + 60 * int(text.size()), 1500, 12000));

    const QString program = voiceProgram();
    if (program.isEmpty())
        return;
    // Counted before start(), because a failure to start may be reported from within that call.
    ++m_speechPartsLeft;
    auto *voice = new QProcess(m_window);
    m_voice = voice;
    QStringList args;
    if (!look().voice.isEmpty())
        args << QStringLiteral("-v") << look().voice;
    // The words go in on the standard input, so no text is ever read as an option.
    connect(voice, &QProcess::started, voice, [voice, text] {
        voice->write(text.toUtf8());
        // Closing the channel gives the program its end of input, which tells it that no more text
        // follows.
        voice->closeWriteChannel();
    });
    connect(voice, &QProcess::finished, this, [this, voice, serial] {
        voice->deleteLater();
        speechPartDone(serial);
    });
    connect(voice, &QProcess::errorOccurred, this,
            [this, voice, serial](QProcess::ProcessError error) {
                // A crash is followed by finished(), which counts the part; counting it here too
                // would end the speech early. A process that failed to start emits no finished().
                if (error != QProcess::FailedToStart)
                    return;
                voice->deleteLater();
                speechPartDone(serial);
            });
    voice->start(program, args);
}

void ScreenCharacter::speechPartDone(int serial)
{
    // The serial is tested first, so a stale callback does not lower the current count. With a
    // voice the count goes from 2 to 1 on the first part, and the second brings it to 0 and ends
    // the request.
    if (serial != m_speechSerial || --m_speechPartsLeft > 0)
        return;
    if (m_window) {
        m_window->setBubble(QString());
        place();
    }
    finish();
}

// Stops movement and speech without calling finish() or running the done callbacks. Raising the
// serial disowns outstanding speech callbacks, and the final place() removes any offset left by
// play().
void ScreenCharacter::interrupt()
{
    ++m_speechSerial;
    if (m_animation) {
        disconnect(m_animation, nullptr, this, nullptr);
        m_animation->stop();
    }
    if (m_speechTimer)
        m_speechTimer->stop();
    if (m_voice) {
        disconnect(m_voice, nullptr, this, nullptr);
        m_voice->kill();
        m_voice->deleteLater();
    }
    if (m_window) {
        m_window->setBubble(QString());
        place();
    }
}

// A small rise of 3 pixels and back, skipped when the character is hidden, busy or already moving.
// No request stands behind it, so its done callback does not call finish().
void ScreenCharacter::idleTick()
{
    if (!m_window || !m_window->isVisible() || busy() || m_animation)
        return;
    animate(
        700,
        [this](double t) {
            place(QPoint(0, -int(std::lround(3 * std::sin(std::numbers::pi * t)))));
        },
        [this] { place(); });
}

} // namespace ris
