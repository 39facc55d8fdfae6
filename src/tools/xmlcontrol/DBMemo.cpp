#include "tools/xmlcontrol/DBMemo.h"

#include "fb/Query.h"
#include "tools/xmlcontrol/TFrExibeNfe.h"

namespace miraduto {

void DBMemo::Atualiza() {
    fb::Query* q = fonte_ ? fonte_->DataSet() : nullptr;
    if (!q || !q->Active() || campo_.isEmpty() || q->Eof()) {
        clear();
        return;
    }
    setPlainText(TextoDoXml(std::as_const(*q).FieldByName(campo_).AsBytes()));
}

}  // namespace miraduto
