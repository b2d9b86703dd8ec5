#include "platform/usercomponent/logindialog.h"

#include "database/connectionsettings.h"
#include "database/dberror.h"
#include "platform/usercomponent/usercomponent.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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
    lblMessage = new QLabel(this);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setWordWrap(true);
    lblMessage->setStyleSheet(QStringLiteral("color: #b00000;"));
    lblServer = new QLabel(this);
    lblServer->setObjectName(QStringLiteral("lblServer"));
    try {
        lblServer->setText(
            QStringLiteral("Database: ") +
            db::ConnectionSettings::parse(db::ConnectionSettings::configuredAddress())
                .displayName());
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
    layout->addWidget(lblMessage);
    layout->addLayout(buttons);

    connect(cmdOK, &QPushButton::clicked, this, &LoginDialog::tryLogIn);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    txtEmployeeCode->setFocus();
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
    txtPassword->clear();
    if (result == UserComponent::LogInResult::EmptyCode &&
        txtEmployeeCode->text().trimmed().isEmpty())
        txtEmployeeCode->setFocus();
    else
        txtPassword->setFocus();
}

} // namespace ris
