/*
 * Reads character files and runs the requests made to a character one at a time from the Qt event
 * loop. A request is queued, a zero-delay timer calls runNext, and perform carries it out; finish
 * then schedules the next one, until the queue is empty and idle is emitted. m_running and
 * m_scheduled hold this to one running request and one pending timer. A subclass must therefore
 * call finish for each request it performs, or the queue stands still. Agent owns the loaded
 * characters by id and forwards their double-clicks.
 */
#include "platform/characters/character.h"

#include "platform/characters/screencharacter.h"

#include <QFile>
#include <QTimer>
#include <stdexcept>

namespace ris {

namespace {

// Never returns, so the parser can call it in the middle of a check and rely on the condition
// afterwards.
[[noreturn]] void notACharacter(const QString &file, const QString &why)
{
    throw std::runtime_error(
        QStringLiteral("%1 is not a character file: %2").arg(file, why).toStdString());
}

QColor colourOf(const QString &file, const QString &key, const QString &value)
{
    const QColor c = QColor::fromString(value);
    if (!c.isValid())
        notACharacter(file, QStringLiteral("%1 is no colour (%2)").arg(key, value));
    return c;
}

CharacterRequest request(CharacterRequest::Kind kind)
{
    CharacterRequest r;
    r.kind = kind;
    return r;
}

} // namespace

CharacterLook readCharacterFile(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error(QStringLiteral("Cannot read the character file %1: %2")
                                     .arg(file, f.errorString())
                                     .toStdString());
    CharacterLook look;
    // These colours stand when the file gives none. Name and picture have no default and are
    // checked at the end.
    look.frame = QColor(0x26, 0x30, 0x8a);
    look.bubble = QColor(0xff, 0xfb, 0xe6);
    look.text = QColor(0x20, 0x20, 0x20);
    enum { Before, InCharacter, InPicture } section = Before;
    QByteArray picture;
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        // Applies to the start of a line only, so "Frame=#26308a" keeps its colour. Picture lines
        // pass through here too, which is harmless because base64 uses neither character.
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) ||
            line.startsWith(QLatin1Char('#')))
            continue;
        if (line.compare(QLatin1String("[Character]"), Qt::CaseInsensitive) == 0) {
            section = InCharacter;
            continue;
        }
        // A [Picture] line ahead of [Character] does not match here and falls to the error below.
        if (line.compare(QLatin1String("[Picture]"), Qt::CaseInsensitive) == 0 &&
            section != Before) {
            section = InPicture;
            continue;
        }
        if (section == Before)
            notACharacter(file, QStringLiteral("it does not begin with [Character]"));
        if (section == InPicture) {
            picture += line.toLatin1();
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // Rejects both a line without "=" (-1) and one with an empty key (0). Only the first "="
        // separates, so "Name=A=B" gives the name "A=B".
        if (eq <= 0)
            notACharacter(file, QStringLiteral("\"%1\" is no Key=Value line").arg(line));
        const QString k = line.left(eq).trimmed().toLower();
        const QString v = line.mid(eq + 1).trimmed();
        // Keys match in any case, a repeated key overwrites the earlier value, and an unknown key
        // is ignored.
        if (k == QLatin1String("name"))
            look.name = v;
        else if (k == QLatin1String("frame"))
            look.frame = colourOf(file, QStringLiteral("Frame"), v);
        else if (k == QLatin1String("bubble"))
            look.bubble = colourOf(file, QStringLiteral("Bubble"), v);
        else if (k == QLatin1String("text"))
            look.text = colourOf(file, QStringLiteral("Text"), v);
        else if (k == QLatin1String("voice"))
            look.voice = v;
    }
    // A read error can also end the loop, so it is tested before the content; otherwise a
    // half-read file would be reported as a wrong format.
    if (f.error() != QFileDevice::NoError)
        throw std::runtime_error(QStringLiteral("Cannot read the character file %1: %2")
                                     .arg(file, f.errorString())
                                     .toStdString());
    if (section == Before)
        notACharacter(file, QStringLiteral("it does not begin with [Character]"));
    if (look.name.isEmpty())
        notACharacter(file, QStringLiteral("it gives no Name"));
    // With this option a stray character makes the decoding fail instead of being skipped. A file
    // without picture data also ends here, since no image loads from nothing.
    const auto decoded =
        QByteArray::fromBase64Encoding(picture, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || !look.picture.loadFromData(*decoded, "PNG"))
        notACharacter(file, QStringLiteral("its [Picture] is no PNG image in base64"));
    // Each side may be exactly 128; 129 is refused.
    if (look.picture.width() > 128 || look.picture.height() > 128)
        notACharacter(file, QStringLiteral("its picture is larger than 128 x 128"));
    return look;
}

QString CharacterRequest::describe() const
{
    switch (kind) {
    case Show:
        return QStringLiteral("Show");
    case Hide:
        return QStringLiteral("Hide");
    case MoveTo:
        return QStringLiteral("MoveTo %1,%2").arg(point.x()).arg(point.y());
    case Play:
        return QStringLiteral("Play ") + text;
    case Speak:
        return QStringLiteral("Speak ") + text;
    case IdleOn:
        return on ? QStringLiteral("IdleOn true") : QStringLiteral("IdleOn false");
    }
    return QString();
}

AnimatedCharacter::AnimatedCharacter(const QString &id, CharacterLook look)
    : m_id(id), m_look(std::move(look))
{
}

AnimatedCharacter::~AnimatedCharacter() = default;

void AnimatedCharacter::Show()
{
    enqueue(request(CharacterRequest::Show));
}

void AnimatedCharacter::Hide()
{
    enqueue(request(CharacterRequest::Hide));
}

void AnimatedCharacter::MoveTo(int x, int y)
{
    CharacterRequest r = request(CharacterRequest::MoveTo);
    r.point = QPoint(x, y);
    enqueue(std::move(r));
}

void AnimatedCharacter::Play(const QString &animation)
{
    CharacterRequest r = request(CharacterRequest::Play);
    r.text = animation;
    enqueue(std::move(r));
}

void AnimatedCharacter::Speak(const QString &text)
{
    CharacterRequest r = request(CharacterRequest::Speak);
    r.text = text;
    enqueue(std::move(r));
}

void AnimatedCharacter::setIdleOn(bool on)
{
    CharacterRequest r = request(CharacterRequest::IdleOn);
    r.on = on;
    enqueue(std::move(r));
}

void AnimatedCharacter::Stop()
{
    // The queue and m_running are reset before interrupt, so a finish called from inside it does
    // nothing. If a request was running, the schedule afterwards leads to idle; if requests were
    // only waiting, their timer is already pending and does the same.
    m_queue.clear();
    const bool wasRunning = m_running;
    m_running = false;
    interrupt();
    if (wasRunning)
        schedule();
}

void AnimatedCharacter::enqueue(CharacterRequest request)
{
    m_queue.push_back(std::move(request));
    // While a request runs no timer is needed, because finish schedules the next one.
    if (!m_running)
        schedule();
}

void AnimatedCharacter::schedule()
{
    // Three requests made in one go share a single timer; the later ones follow through finish.
    if (m_scheduled)
        return;
    m_scheduled = true;
    // Never from inside the caller: the caller goes on at once, as with the desktop's agent.
    QTimer::singleShot(0, this, [this] {
        // Reset before runNext, because perform may call finish at once, and its schedule would
        // otherwise be dropped.
        m_scheduled = false;
        runNext();
    });
}

void AnimatedCharacter::runNext()
{
    if (m_running)
        return;
    if (m_queue.empty()) {
        emit idle();
        return;
    }
    // Copied and removed before perform, which may change the queue through Stop or further
    // requests.
    const CharacterRequest next = m_queue.front();
    m_queue.pop_front();
    m_running = true;
    perform(next);
}

void AnimatedCharacter::finish()
{
    // A finish with nothing running, for example after Stop, is ignored.
    if (!m_running)
        return;
    m_running = false;
    schedule();
}

void RecordingCharacter::perform(const CharacterRequest &request)
{
    m_requests << request.describe();
    // Done at once, yet the next request still comes through the timer, so a long queue does not
    // nest calls.
    finish();
}

void RecordingCharacter::interrupt()
{
    // Recorded for each Stop, even when nothing was running.
    m_requests << QStringLiteral("Stop");
}

Agent::Agent(Kind kind) : m_kind(kind) {}

Agent::~Agent() = default;

AnimatedCharacter *Agent::Load(const QString &id, const QString &file)
{
    // Read before anything is replaced, so a bad file throws and leaves the character already
    // under this id in place.
    CharacterLook look = readCharacterFile(file);
    std::unique_ptr<AnimatedCharacter> made;
    if (m_kind == Kind::Recording)
        made = std::make_unique<RecordingCharacter>(id, std::move(look));
    else
        made = std::make_unique<ScreenCharacter>(id, std::move(look));
    // The vector takes ownership below. The returned pointer is valid until this id is unloaded or
    // loaded again, or the Agent is destroyed.
    AnimatedCharacter *character = made.get();
    connect(character, &AnimatedCharacter::DblClick, this, &Agent::DblClick);
    Unload(id);
    m_characters.push_back(std::move(made));
    return character;
}

AnimatedCharacter *Agent::Characters(const QString &id) const
{
    for (const auto &c : m_characters) {
        if (c->id().compare(id, Qt::CaseInsensitive) == 0)
            return c.get();
    }
    return nullptr;
}

// Destroys the character, so pointers to it become invalid; an unknown id changes nothing.
void Agent::Unload(const QString &id)
{
    std::erase_if(m_characters, [&id](const std::unique_ptr<AnimatedCharacter> &c) {
        return c->id().compare(id, Qt::CaseInsensitive) == 0;
    });
}

} // namespace ris
