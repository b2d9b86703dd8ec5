#include "platform/usercomponent/logindialog.h"

#include "database/connectionsettings.h"
#include "database/dberror.h"
#include "platform/usercomponent/usercomponent.h"

#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace ris {

LoginDialog::LoginDialog(UserComponent &component, QWidget *parent)
    : QDialog(parent), m_component(component)
{
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(QStringLiteral("Diagnostic Imaging System - Log In"));
    setModal(true);

    txtEmployeeCode = new QLineEdit(this);
    txtEmployeeCode->setObjectName(QStringLiteral("txtEmployeeCode"));
    txtEmployeeCode->setMaxLength(20);
    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    txtPassword->setMaxLength(128);
    lblMessage = new QLabel;
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setWordWrap(true);
    // A server's reason may hold "<" and the like; it is shown as written, and may be copied.
    lblMessage->setTextFormat(Qt::PlainText);
    lblMessage->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblMessage->setStyleSheet(QStringLiteral("color: #b00000;"));
    scrMessage = new QScrollArea(this);
    scrMessage->setObjectName(QStringLiteral("scrMessage"));
    scrMessage->setWidget(lblMessage);
    scrMessage->setWidgetResizable(true);
    scrMessage->setFrameShape(QFrame::NoFrame);
    scrMessage->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrMessage->hide();
    lblServer = new QLabel(this);
    lblServer->setObjectName(QStringLiteral("lblServer"));
    lblServer->setWordWrap(true);
    lblServer->setTextFormat(Qt::PlainText);
    try {
        lblServer->setText(
            QStringLiteral("Database: ") +
            db::ConnectionSettings::parse(component.connectionAddress()).displayName());
    } catch (const db::DbError &e) {
        lblServer->setText(e.message());
    }
    if (component.SQLConnection())
        lblServer->setText(QStringLiteral("Database: ") +
                           component.SQLConnection()->settings().displayName());

    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("&Employee code:"), txtEmployeeCode);
    form->addRow(QStringLiteral("&Password:"), txtPassword);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblServer);
    layout->addLayout(form);
    layout->addWidget(scrMessage);
    layout->addLayout(buttons);

    connect(cmdOK, &QPushButton::clicked, this, &LoginDialog::tryLogIn);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    txtEmployeeCode->setFocus();
    fitToMessage();
}

QRect LoginDialog::availableArea() const
{
    const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}

void LoginDialog::fitToMessage()
{
    const QRect area = availableArea();
    // Measured in the font the label is drawn with, which its style sheet settles at polish.
    lblMessage->ensurePolished();
    const QFontMetrics fm(lblMessage->font());
    const QMargins margins = layout()->contentsMargins();
    // Wide enough for the fields and a short message, never wider than most of the screen; a
    // long message widens the dialog up to that, then wraps.
    const int maxWidth = qMax(320, qMin(fm.averageCharWidth() * 96, area.width() * 4 / 5));
    const int minWidth = qMin(maxWidth, qMax(360, fm.averageCharWidth() * 56));
    const QString text = lblMessage->text();
    int natural = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        natural = qMax(natural, fm.horizontalAdvance(line));
    const int width = qBound(minWidth, natural + margins.left() + margins.right() + 2, maxWidth);

    scrMessage->setVisible(!text.isEmpty());
    if (!text.isEmpty()) {
        // The whole message shows at once; only one taller than half the screen scrolls.
        const int cap = area.height() / 2;
        int labelWidth = width - margins.left() - margins.right();
        int height = lblMessage->heightForWidth(labelWidth);
        const bool scrolls = height > cap;
        if (scrolls) {
            labelWidth -= scrMessage->verticalScrollBar()->sizeHint().width();
            height = qMin(cap, lblMessage->heightForWidth(labelWidth));
        }
        // The bar is there exactly when the message scrolls: one that the area showed on its
        // own, while the dialog was still finding its size, narrowed the label by its width, so
        // a message that fitted one line wrapped and lost its last words below the box.
        scrMessage->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn
                                                       : Qt::ScrollBarAlwaysOff);
        scrMessage->setFixedHeight(height);
    }
    layout()->activate();
    const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width)
                                                     : layout()->totalSizeHint().height();
    // Its size follows the message and nothing else, so it cannot be dragged to a useless size.
    const QPoint centre = frameGeometry().center();
    setFixedSize(width, qMin(height, area.height()));
    placeOnScreen(m_placed ? centre : area.center());
}

void LoginDialog::placeOnScreen(const QPoint &centre)
{
    const QRect area = availableArea();
    const QSize frame = frameGeometry().size() - geometry().size();
    QRect r(QPoint(), size() + frame);
    // Centred at first; a dialog that grows keeps its centre, and stays inside the screen.
    r.moveCenter(centre);
    r.moveLeft(qBound(area.left(), r.left(), qMax(area.left(), area.right() - r.width() + 1)));
    r.moveTop(qBound(area.top(), r.top(), qMax(area.top(), area.bottom() - r.height() + 1)));
    move(r.topLeft());
}

void LoginDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_placed) {
        placeOnScreen(availableArea().center());
        m_placed = true;
    }
}

void LoginDialog::tryLogIn()
{
    const auto result = m_component.logIn(txtEmployeeCode->text(), txtPassword->text());
    if (result == UserComponent::LogInResult::Connected) {
        txtPassword->clear();
        accept();
        return;
    }
    lblMessage->setText(m_component.lastMessage());
    fitToMessage();
    txtPassword->clear();
    if (result == UserComponent::LogInResult::EmptyCode &&
        txtEmployeeCode->text().trimmed().isEmpty())
        txtEmployeeCode->setFocus();
    else
        txtPassword->setFocus();
}

} // namespace ris
