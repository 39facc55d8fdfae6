/*
 * Builds a parameter block with login, provider and page count, attaches with it and detaches at
 * once: the attach itself carries the setting, so no statement is run.
 */
#include "fb/PageBuffers.h"

#include "fb/Api.h"

#include <QFileInfo>

namespace fb {

using namespace Firebird;

void SetPageBuffers(const ConnectParams& params, int pages) {
    detail::Status st;
    IXpbBuilder* dpb = nullptr;
    IProvider* prov = detail::master()->getDispatcher();
    const QString& name = params.databaseName;
    const bool remote = Database::IsRemoteName(name);
    try {
        dpb = detail::util()->getXpbBuilder(&st, IXpbBuilder::DPB, nullptr, 0);
        if (!params.user.isEmpty()) dpb->insertString(&st, isc_dpb_user_name, params.user.toUtf8().constData());
        if (!params.password.isEmpty()) dpb->insertString(&st, isc_dpb_password, params.password.toUtf8().constData());
        dpb->insertString(&st, isc_dpb_config, remote ? "Providers=Remote" : "Providers=Engine12");
        dpb->insertInt(&st, isc_dpb_set_page_buffers, pages);
        // A local path is made absolute and sent in the system's own encoding; a remote name goes
        // as given, since it is the server that resolves it.
        const QByteArray path = remote ? name.toUtf8() : QFileInfo(name).absoluteFilePath().toLocal8Bit();
        IAttachment* att = prov->attachDatabase(&st, path.constData(), dpb->getBufferLength(&st), dpb->getBuffer(&st));
        dpb->dispose();
        // Cleared so that a detach that raises does not make the handler dispose of the builder a
        // second time.
        dpb = nullptr;
        att->detach(&st);
        prov->release();
    } catch (const FbException& e) {
        if (dpb) dpb->dispose();
        prov->release();
        detail::rethrow(e, {}, QStringLiteral("Banco de dados: ") + name);
    }
}

}  // namespace fb
