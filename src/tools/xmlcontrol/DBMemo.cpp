#include "tools/xmlcontrol/DBMemo.h"

#include "fb/Query.h"
#include "tools/xmlcontrol/TFrExibeNfe.h"
#include "ui/CaixaEditavel.h"

namespace miraduto {

void DBMemo::Atualiza() {
    fb::Query* q = fonte_ ? fonte_->DataSet() : nullptr;
    if (!q || !q->Active() || campo_.isEmpty() || q->Eof()) {
        clear();
        return;
    }
    // Whole when the box holds it, else in part and read-only; a box
    // read-only of its own stays so.
    const bool soLeitura = isReadOnly() && ui::TextoInteiro(this);
    ui::PoeTextoEditavel(this, TextoDoXml(std::as_const(*q).FieldByName(campo_).AsBytes()));
    if (soLeitura) setReadOnly(true);
}

}  // namespace miraduto
