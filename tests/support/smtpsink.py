"""A local SMTP server for the mail tests: each accepted mail becomes mail-N.json in the folder
(sender, recipients, subject, body) with its attachments saved beside it. A recipient whose
address begins with "refuse" is refused with 550. Prints "ready PORT" once it listens.

    smtpsink.py FOLDER [--starttls CERT KEY] [--auth USER PASSWORD]

--starttls offers STARTTLS and takes no mail before it; --auth takes mail only after that log-in
(only over TLS)."""
import json
import os
import socket
import sys
import time

from aiosmtpd.controller import Controller


class Sink:
    def __init__(self, folder):
        self.folder = folder
        self.count = 0

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address.startswith("refuse"):
            return "550 mailbox unavailable"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        import email
        from email import policy

        self.count += 1
        msg = email.message_from_bytes(envelope.original_content, policy=policy.default)
        record = {
            "from": envelope.mail_from,
            "to": envelope.rcpt_tos,
            "subject": str(msg["Subject"]),
            "body": "",
            "attachments": [],
        }
        for part in msg.walk():
            if part.is_multipart():
                continue
            name = part.get_filename()
            if name:
                path = os.path.join(self.folder, "mail-%d-%s" % (self.count, name))
                with open(path, "wb") as f:
                    f.write(part.get_payload(decode=True))
                record["attachments"].append({"name": name, "type": part.get_content_type(), "file": path})
            elif part.get_content_type() == "text/plain":
                record["body"] = part.get_content()
        tmp = os.path.join(self.folder, "mail-%d.tmp" % self.count)
        with open(tmp, "w") as f:
            json.dump(record, f)
        os.rename(tmp, os.path.join(self.folder, "mail-%d.json" % self.count))
        return "250 Message accepted"


def main():
    args = sys.argv[1:]
    folder = args.pop(0)
    params = {}
    while args:
        option = args.pop(0)
        if option == "--starttls":
            import ssl

            context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
            context.load_cert_chain(args.pop(0), args.pop(0))
            params.update(tls_context=context, require_starttls=True)
        elif option == "--auth":
            from aiosmtpd.smtp import AuthResult

            user, password = args.pop(0).encode(), args.pop(0).encode()

            def check(server, session, envelope, mechanism, auth_data):
                ok = getattr(auth_data, "login", None) == user and auth_data.password == password
                return AuthResult(success=ok)

            params.update(authenticator=check, auth_required=True)
    probe = socket.socket()
    probe.bind(("127.0.0.1", 0))
    port = probe.getsockname()[1]
    probe.close()
    controller = Controller(Sink(folder), hostname="127.0.0.1", port=port, **params)
    controller.start()
    print("ready %d" % port, flush=True)
    try:
        sys.stdin.read()
    finally:
        controller.stop()


if __name__ == "__main__":
    main()
