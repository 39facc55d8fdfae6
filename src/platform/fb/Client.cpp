#include "fb/Client.h"

#include "fb/Api.h"

namespace fb {

void LetClientInstallSignalHandlers() {
    static bool done = false;
    if (done) return;
    done = true;
    using namespace Firebird;
    detail::Status st;
    IXpbBuilder* dpb = nullptr;
    IProvider* prov = detail::master()->getDispatcher();
    try {
        // An empty name through the remote provider alone: refused at once
        // ("unavailable database"), with no file and no network touched.
        dpb = detail::util()->getXpbBuilder(&st, IXpbBuilder::DPB, nullptr, 0);
        dpb->insertString(&st, isc_dpb_config, "Providers=Remote");
        IAttachment* att = prov->attachDatabase(&st, "", dpb->getBufferLength(&st), dpb->getBuffer(&st));
        if (att) att->detach(&st);
    } catch (const FbException&) {
    }
    if (dpb) dpb->dispose();
    prov->release();
}

}  // namespace fb
