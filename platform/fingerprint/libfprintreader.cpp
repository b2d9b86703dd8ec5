/*
 * Drives a libfprint device through its asynchronous calls and turns their callbacks into Reader
 * signals. verify(), enroll() and stop() record what is wanted and raise a request number; start()
 * launches the matching operation once the device is open and idle, and finished() calls start()
 * again after it ends. One operation runs at a time, so a new request during one cancels it and
 * waits for its callback. The state shared with the callbacks lives in a reference-counted Core,
 * which lets an operation end properly after its reader was destroyed.
 */
#include "platform/fingerprint/libfprintreader.h"

// GLib names a structure member "signals", which Qt keeps as a keyword.
#pragma push_macro("signals")
#undef signals
#include <fprint.h>
#pragma pop_macro("signals")

#include <QAbstractEventDispatcher>
#include <QTimer>
#include <vector>

namespace ris::fingerprint {

namespace {

class LibfprintReader;

// What an operation of the device needs until its callback has run: the callback may come after
// the reader is gone, and then closes the device itself.
struct Core {
    FpContext *ctx = nullptr;
    FpDevice *dev = nullptr;
    GCancellable *cancellable = nullptr;
    // The prints of the running comparison, in the order that m_positions describes; the array
    // owns a reference to its prints.
    GPtrArray *gallery = nullptr;
    LibfprintReader *owner = nullptr;
    // True from just before an asynchronous call until finished(); it covers the opening too, so
    // no second operation starts on the device meanwhile.
    bool busy = false;
    bool open = false;
    bool removed = false;
    // The value of m_request when the operation started, compared by current() to recognise
    // results that a later request has overtaken.
    quint64 runningRequest = 0;
    gulong removedHandler = 0;

    // The handler goes before the device is released, because it carries a raw pointer to this
    // Core.
    ~Core()
    {
        if (removedHandler)
            g_signal_handler_disconnect(dev, removedHandler);
        g_clear_pointer(&gallery, g_ptr_array_unref);
        g_clear_object(&cancellable);
        g_clear_object(&dev);
        g_clear_object(&ctx);
    }
};
using CorePtr = std::shared_ptr<Core>;

// Puts a shared pointer on the heap so that it fits the library's void pointer and keeps the Core
// alive. One hold needs exactly one take() or dropHold(), or the Core leaks or is freed twice.
gpointer hold(const CorePtr &core)
{
    return new CorePtr(core);
}

// For callbacks that run once: the heap copy is deleted at once, and the returned pointer keeps
// the Core until the callback returns.
CorePtr take(gpointer data)
{
    auto *p = static_cast<CorePtr *>(data);
    CorePtr core = *p;
    delete p;
    return core;
}

void dropHold(gpointer data)
{
    delete static_cast<CorePtr *>(data);
}

QImage pictureOf(FpImage *image)
{
    if (!image)
        return {};
    gsize length = 0;
    const guchar *data = fp_image_get_data(image, &length);
    const int width = int(fp_image_get_width(image));
    const int height = int(fp_image_get_height(image));
    // One byte a pixel is expected, so a 300 by 400 picture needs at least 120000 bytes; with
    // less, QImage would read past the buffer.
    if (!data || width <= 0 || height <= 0 || length < gsize(width) * gsize(height))
        return {};
    // QImage only wraps the library's bytes here; copy() gives it its own, since the callers
    // release the image afterwards.
    return QImage(data, width, height, width, QImage::Format_Grayscale8).copy();
}

QImage pictureOf(FpPrint *print)
{
    return print ? pictureOf(fp_print_get_image(print)) : QImage();
}

// A sample the reader asks to take again, in the enrolment windows' quality terms.
int qualityOf(const GError *retry)
{
    switch (retry->code) {
    case FP_DEVICE_RETRY_TOO_SHORT:
        return QualityNotEnoughFeatures;
    case FP_DEVICE_RETRY_CENTER_FINGER:
        return QualityNoCentralRegion;
    default:
        return QualityNoInfo;
    }
}

bool cancelled(const GError *error)
{
    return error && g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED);
}

void closeDone(GObject *source, GAsyncResult *result, gpointer data)
{
    CorePtr core = take(data);
    fp_device_close_finish(FP_DEVICE(source), result, nullptr);
    core->open = false;
}

class LibfprintReader : public Reader {
public:
    // Takes over the caller's references to both objects; the Core's destructor gives them back.
    LibfprintReader(FpContext *ctx, FpDevice *dev) : m_core(std::make_shared<Core>())
    {
        m_core->ctx = ctx;
        m_core->dev = dev;
        m_core->owner = this;
        // Without Qt's GLib event loop (QT_NO_GLIB) the library's main context is run here.
        QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
        if (!dispatcher || !dispatcher->inherits("QEventDispatcherGlib")) {
            auto *pump = new QTimer(this);
            connect(pump, &QTimer::timeout, this, [] {
                // Handles what is pending and returns without waiting, so the window thread is not
                // blocked.
                while (g_main_context_iteration(nullptr, FALSE)) {
                }
            });
            pump->start(10);
        }
        // Requests made while the device opens are only recorded; openDone ends in finished(),
        // which starts the latest of them.
        m_core->busy = true;
        fp_device_open(dev, nullptr, &LibfprintReader::openDone, hold(m_core));
    }

    ~LibfprintReader() override
    {
        // Cleared first, so callbacks that still arrive find no reader to signal. A busy device is
        // left to its callback, whose finished() closes it; an idle one is closed here. While
        // opening there is no cancellable yet, and GLib ignores a null one.
        m_core->owner = nullptr;
        if (m_core->busy)
            g_cancellable_cancel(m_core->cancellable);
        else
            closeOrphan(m_core);
    }

    bool isConnected() const override { return m_core->open && !m_core->removed; }

    void verify(const QList<QByteArray> &templates) override
    {
        m_want = Want::Verify;
        m_templates = templates;
        request();
    }
    void enroll() override
    {
        m_want = Want::Enroll;
        request();
    }
    void stop() override
    {
        m_want = Want::Idle;
        request();
    }

private:
    enum class Want { Idle, Verify, Enroll };

    // Closes without a reader: the hold keeps the Core until closeDone. A device that never opened
    // or was removed has nothing to close.
    static void closeOrphan(const CorePtr &core)
    {
        if (core->open && !core->removed)
            fp_device_close(core->dev, nullptr, closeDone, hold(core));
    }

    // After an operation: the reader carries on with what is wanted now, or an orphaned device
    // is closed.
    static void finished(const CorePtr &core)
    {
        core->busy = false;
        g_clear_pointer(&core->gallery, g_ptr_array_unref);
        // The owner is read again here because a slot called from the callback may have destroyed
        // the reader.
        if (core->owner)
            core->owner->start();
        else
            closeOrphan(core);
    }

    // False once another request came in. If a verification started as request 2 and enroll() made
    // it 3, the late result of 2 is dropped.
    bool current() const { return m_core->runningRequest == m_request; }

    void request()
    {
        // Raised for stop() as well, so a result already on its way when the caller stops is not
        // reported.
        ++m_request;
        if (m_core->busy) {
            if (m_core->cancellable)
                g_cancellable_cancel(m_core->cancellable);
            return;
        }
        start();
    }

    void start()
    {
        // Called after each operation and for requests on an idle device; it does nothing until
        // the device is open, and nothing after removal.
        if (m_core->busy || !m_core->open || m_core->removed || m_want == Want::Idle)
            return;
        // A cancelled GCancellable stays cancelled, so reusing the old one would end the new
        // operation at once.
        g_clear_object(&m_core->cancellable);
        m_core->cancellable = g_cancellable_new();
        m_core->runningRequest = m_request;
        if (m_want == Want::Enroll)
            startEnroll();
        else
            startVerify();
    }

    void startVerify()
    {
        FpDevice *dev = m_core->dev;
        m_core->gallery = g_ptr_array_new_with_free_func(g_object_unref);
        // Both are rebuilt for each run, since the same templates are compared again for the next
        // finger.
        m_positions.clear();
        m_unreadable = -1;
        for (int i = 0; i < m_templates.size(); ++i) {
            const QByteArray &bytes = m_templates[i];
            FpPrint *print = fp_print_deserialize(
                reinterpret_cast<const guchar *>(bytes.constData()), gsize(bytes.size()), nullptr);
            if (!print) {
                // Templates behind the unreadable one are left out, but those before it are still
                // compared.
                m_unreadable = i;
                break;
            }
            // A template of another kind of reader never matches this one's fingers.
            if (!fp_print_compatible(print, dev)) {
                g_object_unref(print);
                continue;
            }
            g_ptr_array_add(m_core->gallery, print);
            // Maps gallery places to the caller's list: if template 0 is incompatible and 1 and 2
            // fit, this holds 1, 2, and gallery index 1 means template 2.
            m_positions.push_back(i);
        }
        if (m_core->gallery->len == 0) {
            // Nothing to compare: a reader that takes pictures still tells a finger was laid.
            if (fp_device_has_feature(dev, FP_DEVICE_FEATURE_CAPTURE)) {
                m_core->busy = true;
                // TRUE makes the device wait for a finger before it takes the picture.
                fp_device_capture(dev, TRUE, m_core->cancellable, &LibfprintReader::captureDone,
                                  hold(m_core));
            }
            return;
        }
        m_core->busy = true;
        // Identification compares the finger with the whole gallery; a device without it gets the
        // first print only, and verifyDone looks through the rest.
        if (fp_device_has_feature(dev, FP_DEVICE_FEATURE_IDENTIFY))
            fp_device_identify(dev, m_core->gallery, m_core->cancellable, nullptr, nullptr, nullptr,
                               &LibfprintReader::identifyDone, hold(m_core));
        else
            fp_device_verify(dev, FP_PRINT(g_ptr_array_index(m_core->gallery, 0)),
                             m_core->cancellable, nullptr, nullptr, nullptr,
                             &LibfprintReader::verifyDone, hold(m_core));
    }

    void startEnroll()
    {
        m_core->busy = true;
        // Two holds, because the library frees them separately: dropHold releases the progress
        // callback's, take() in enrollDone the other.
        fp_device_enroll(m_core->dev, fp_print_new(m_core->dev), m_core->cancellable,
                         &LibfprintReader::enrollProgress, hold(m_core), dropHold,
                         &LibfprintReader::enrollDone, hold(m_core));
    }

    // A failure other than a cancellation or a sample to take again ends the request.
    bool reportFailure(const GError *error)
    {
        if (!error || cancelled(error))
            return error != nullptr;
        if (error->domain == FP_DEVICE_RETRY)
            return true;
        // Set before the signal, so that a slot which answers with a new request is not overruled.
        // The operation still counts as busy then, and finished() starts that request.
        m_want = Want::Idle;
        emit failed(error->code, QString::fromUtf8(error->message));
        return true;
    }

    // Takes an index into the gallery, -1 for no match. The unreadable position is given only
    // without a match: with a good template 0 and an unreadable 1, a finger matching 0 gives
    // matched 0, unreadable -1; another finger gives matched -1, unreadable 1.
    void reportMatch(int galleryIndex, FpPrint *scanned)
    {
        VerifyOutcome outcome;
        if (galleryIndex >= 0)
            outcome.matched = m_positions[std::size_t(galleryIndex)];
        else
            outcome.unreadable = m_unreadable;
        emit sampleAcquired(pictureOf(scanned));
        emit verified(outcome);
    }

    static void openDone(GObject *source, GAsyncResult *result, gpointer data)
    {
        CorePtr core = take(data);
        GError *error = nullptr;
        core->open = fp_device_open_finish(FP_DEVICE(source), result, &error);
        // Connected with a plain pointer that holds no reference; the Core's destructor
        // disconnects it.
        if (core->open)
            core->removedHandler = g_signal_connect(
                core->dev, "removed", G_CALLBACK(&LibfprintReader::removed), core.get());
        if (LibfprintReader *r = core->owner) {
            if (core->open)
                emit r->connected();
            else
                emit r->failed(error ? error->code : 0,
                               error ? QString::fromUtf8(error->message) : QString());
        }
        g_clear_error(&error);
        // Runs after connected() was emitted, so a request made in that slot starts here as well.
        finished(core);
    }

    static void removed(FpDevice *, gpointer data)
    {
        auto *core = static_cast<Core *>(data);
        // Nothing sets this back, so a reader whose device was removed stays disconnected, and a
        // new Reader has to be opened.
        core->removed = true;
        if (core->owner)
            emit core->owner->disconnected();
    }

    static void identifyDone(GObject *source, GAsyncResult *result, gpointer data)
    {
        CorePtr core = take(data);
        FpPrint *match = nullptr;
        FpPrint *scanned = nullptr;
        GError *error = nullptr;
        fp_device_identify_finish(FP_DEVICE(source), result, &match, &scanned, &error);
        LibfprintReader *r = core->owner;
        // current() is asked first: otherwise an error of an overtaken operation would set m_want
        // to Idle and lose the newer request.
        if (r && r->current() && !r->reportFailure(error)) {
            int index = -1;
            // The print returned may be the gallery's own object or an equal one, so both are
            // tried; without a match the index stays -1.
            for (guint i = 0; match && i < core->gallery->len; ++i)
                if (g_ptr_array_index(core->gallery, i) == match ||
                    fp_print_equal(FP_PRINT(g_ptr_array_index(core->gallery, i)), match)) {
                    index = int(i);
                    break;
                }
            r->reportMatch(index, scanned);
        }
        g_clear_object(&match);
        g_clear_object(&scanned);
        g_clear_error(&error);
        finished(core);
    }

    // A reader that only verifies compares the first template itself; the print it reports for
    // the finger names what it recognised, which tells the other templates.
    static void verifyDone(GObject *source, GAsyncResult *result, gpointer data)
    {
        CorePtr core = take(data);
        gboolean match = FALSE;
        FpPrint *scanned = nullptr;
        GError *error = nullptr;
        fp_device_verify_finish(FP_DEVICE(source), result, &match, &scanned, &error);
        LibfprintReader *r = core->owner;
        if (r && r->current() && !r->reportFailure(error)) {
            // Index 0 was compared by the device itself, so the loop starts at 1 and runs only
            // when that comparison failed.
            int index = match ? 0 : -1;
            for (guint i = 1; index < 0 && scanned && i < core->gallery->len; ++i)
                if (fp_print_equal(FP_PRINT(g_ptr_array_index(core->gallery, i)), scanned))
                    index = int(i);
            r->reportMatch(index, scanned);
        }
        g_clear_object(&scanned);
        g_clear_error(&error);
        finished(core);
    }

    static void captureDone(GObject *source, GAsyncResult *result, gpointer data)
    {
        CorePtr core = take(data);
        GError *error = nullptr;
        FpImage *image = fp_device_capture_finish(FP_DEVICE(source), result, &error);
        LibfprintReader *r = core->owner;
        if (r && r->current() && !r->reportFailure(error)) {
            // There was no template to compare with, so matched keeps its -1.
            VerifyOutcome outcome;
            outcome.unreadable = r->m_unreadable;
            emit r->sampleAcquired(pictureOf(image));
            emit r->verified(outcome);
        }
        g_clear_object(&image);
        g_clear_error(&error);
        finished(core);
    }

    static void enrollProgress(FpDevice *, gint, FpPrint *print, gpointer data, GError *error)
    {
        // Borrowed, not taken: this runs once for each enrolment stage and needs the same hold
        // again.
        const CorePtr &core = *static_cast<CorePtr *>(data);
        LibfprintReader *r = core->owner;
        if (!r || !r->current())
            return;
        // An error here asks for the sample again; the enrolment itself goes on.
        if (error) {
            emit r->sampleQuality(qualityOf(error));
            return;
        }
        emit r->sampleReady(pictureOf(print));
        emit r->sampleQuality(QualityGood);
    }

    static void enrollDone(GObject *source, GAsyncResult *result, gpointer data)
    {
        CorePtr core = take(data);
        GError *error = nullptr;
        FpPrint *print = fp_device_enroll_finish(FP_DEVICE(source), result, &error);
        LibfprintReader *r = core->owner;
        if (r && r->current()) {
            guchar *bytes = nullptr;
            gsize length = 0;
            // A failed serialisation fills error too, so it reaches the failed() branch below like
            // a failed enrolment.
            if (print && fp_print_serialize(print, &bytes, &length, &error)) {
                const QByteArray t(reinterpret_cast<const char *>(bytes), qsizetype(length));
                g_free(bytes);
                // Without this finished() would begin another enrolment straight away.
                r->m_want = Want::Idle;
                emit r->enrolled(t, templateId(t));
            } else if (!cancelled(error)) {
                r->m_want = Want::Idle;
                emit r->failed(error ? error->code : 0,
                               error ? QString::fromUtf8(error->message) : QString());
            }
        }
        g_clear_object(&print);
        g_clear_error(&error);
        finished(core);
    }

    CorePtr m_core;
    Want m_want = Want::Idle;
    QList<QByteArray> m_templates;
    // For each gallery print, its position in m_templates.
    std::vector<int> m_positions;
    int m_unreadable = -1;
    // Starts above runningRequest's 0, so nothing counts as current before the first start().
    quint64 m_request = 1;
};

} // namespace

std::unique_ptr<Reader> openLibfprintReader(QString *)
{
    FpContext *ctx = fp_context_new();
    GPtrArray *devices = fp_context_get_devices(ctx);
    if (!devices || devices->len == 0) {
        g_object_unref(ctx);
        return nullptr;
    }
    // The context owns the device list, so the reader needs its own reference to the device.
    auto *dev = FP_DEVICE(g_object_ref(g_ptr_array_index(devices, 0)));
    return std::make_unique<LibfprintReader>(ctx, dev);
}

bool libfprintAvailable()
{
    return true;
}

} // namespace ris::fingerprint
