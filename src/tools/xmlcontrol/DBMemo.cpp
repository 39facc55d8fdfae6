#include "tools/xmlcontrol/DBMemo.h"

#include "fb/Query.h"

namespace miraduto {

void DBMemo::Atualiza() {
    fb::Query* q = fonte_ ? fonte_->DataSet() : nullptr;
    if (!q || !q->Active() || campo_.isEmpty() || q->Eof()) {
        clear();
        return;
    }
    setPlainText(std::as_const(*q).FieldByName(campo_).AsString());
}

}  // namespace miraduto
