#include "queries/builder/MemoDeCampo.h"

#include "text/TextoNaJanela.h"

MemoDeCampo::MemoDeCampo(QWidget* parent) : QPlainTextEdit(parent) { setReadOnly(true); }

void MemoDeCampo::setDataSource(ui::DataSource* fonte) {
    if (fonte_ != fonte) {
        disconnect(trocaConsulta_);
        fonte_ = fonte;
        if (fonte) trocaConsulta_ = connect(fonte, &ui::DataSource::dataSetChanged, this, [this](fb::DataSet* q) {
            ligaConsulta(qobject_cast<fb::Query*>(q));
        });
    }
    ligaConsulta(fonte ? fonte->DataSet() : nullptr);
}

void MemoDeCampo::setDataField(const QString& campo) {
    campo_ = campo;
    mostra();
}

void MemoDeCampo::ligaConsulta(fb::Query* q) {
    for (const auto& c : sinais_) disconnect(c);
    sinais_.clear();
    consulta_ = q;
    if (q) {
        for (auto sinal : {&fb::Query::opened, &fb::Query::closed, &fb::Query::rowsChanged})
            sinais_ << connect(q, sinal, this, [this] { mostra(); });
        sinais_ << connect(q, &fb::Query::currentChanged, this, [this] { mostra(); });
    }
    mostra();
}

void MemoDeCampo::mostra() {
    QString texto;
    fb::Query* q = consulta_;
    if (q && q->Active() && !q->IsEmpty() && !campo_.isEmpty() && q->FieldIndex(campo_) >= 0 && q->RecNo() > 0)
        texto = q->FieldByName(campo_).AsString();
    // A field of megabytes (a blob read by mistake) is shown as every window
    // shows a long text; the box is read-only, so nothing is given back cut.
    if (text::TextoParaJanela(texto) != toPlainText()) setPlainText(text::TextoParaJanela(texto));
}
