// Tab 9_1 of the audit register window beyond its list: the batches of the
// service-order import that brought municipalities (page 9_1_2), the
// municipalities of one batch (page 9_1_3) and their take-over, which
// replaces the register with them. The take-over is one transaction: the old
// rows go, the new ones are numbered 1, 2, 3 ... in the batch's order of
// names and the key generator is set to the last of them, or nothing changes
// at all.

#include "registers/TFrCadastros.h"

#include "records/Geralbrevanton.h"
#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "db/query/Tdmarquivos.h"
#include "fb/BoundCommand.h"
#include "fb/Query.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"

#include <QHBoxLayout>
#include <QPushButton>

using registros::CadastroPagina;
using registros::ErroCadastro;

namespace {

// Turns a null dmarquivos into an ErroCadastro, so callers can use the returned reference without
// testing it.
Tdmarquivos& ModuloMunicipios() {
    if (!dmarquivos) throw ErroCadastro(QStringLiteral("módulo de consultas da auditoria inexistente"));
    return *dmarquivos;
}

}  // namespace

// Links the three steps of the take-over: Button11 opens the batches, choosing a batch opens its
// municipalities, and Button12 stores them in the register. The pages and DBGrid29 must exist
// before the call, and a second call would connect the handlers twice.
void TFrCadastros::MontaExtrasMunicipios() {
    Button11 = PaginaMunicipios->AdicionaBotao("Button11", "Importa da OS", [this] { Button11Click(); });
    Button12 = PaginaMunicipiosOs->AdicionaBotao("Button12", "Transporta", [this] { Button12Click(); });
    // ExecutaTratando wraps the slot because the handlers can throw, and an exception must not
    // escape into Qt's event loop.
    connect(PaginaLotesOsMunic, &CadastroPagina::escolhe, this,
            [this] { registros::ExecutaTratando([this] { DBGrid30DblClick(); }); });
    connect(DBGrid29, &ui::DBGrid::titleClicked, this,
            [this](int coluna) { registros::ExecutaTratando([this, coluna] { DBGrid29TitleClick(coluna); }); });
}

// Turns the clicked column's index into its field name, the argument with which the list is opened
// again.
void TFrCadastros::DBGrid29TitleClick(int coluna) { AbreMunicipios(DBGrid29->Column(coluna).FieldName()); }

void TFrCadastros::Button11Click() { PaginaLotesOsMunic->PreparaTela(QString()); }

void TFrCadastros::DBGrid30DblClick() {
    // An empty grid counts as no query, so a choice made without a row leaves the stored batch and
    // the current page as they are.
    fb::Query* q = PaginaLotesOsMunic->GradeVazia() ? nullptr : PaginaLotesOsMunic->Dados();
    if (!q) return;
    // The batch code is stored before the next page is prepared, so the page never opens with the
    // previous choice still in place.
    loteMunicipiosOs_ = std::as_const(*q).FieldByName(QStringLiteral("CODIGOIMP")).AsString();
    PaginaMunicipiosOs->PreparaTela(QString());
}

void TFrCadastros::Button12Click() {
    try {
        if (!Rotinasgerais::Pergunta(QStringLiteral("importa municipios da os"))) return;
        Tdmarquivos& dm = ModuloMunicipios();
        // Decided once, before anything is written: this flag governs the second question, the
        // delete, the numbering and the generator adjustment alike.
        const bool substitui = dm.TemMunicipiosCadastrados() != 0;
        if (substitui &&
            !Rotinasgerais::Pergunta(
                QStringLiteral("tem municipios já cadastrados no módulo AUDITORIA. É para substituí-los")))
            return;
        if (!dm.db() || !dm.tr()) throw ErroCadastro(QStringLiteral("banco de dados da auditoria não está aberto"));
        struct Municipio {
            QString nome, uf;
            fb::Value sefaz;
        };
        QList<Municipio> municipios;
        // Empty text is stored as NULL, not as an empty string.
        const auto texto = [](const QString& t) { return t.isEmpty() ? fb::Value() : fb::Value(fb::Value::Storage(t)); };
        // The rows are copied into memory first, so the writing below works from the list and no
        // longer depends on the page's query.
        if (fb::Query* q = PaginaMunicipiosOs->Dados(); q && q->Active()) {
            for (q->First(); !q->Eof(); q->Next()) {
                const fb::Query& l = *q;
                const fb::Field codigo = l.FieldByName(QStringLiteral("CODIGO"));
                // The batch's CODIGO ends up in COD_SEFAZ; the register's own CODIGO is assigned
                // at insertion.
                municipios << Municipio{Rotinasgerais::TrocaApostrofos(l.FieldByName(QStringLiteral("NOME")).AsString()),
                                        l.FieldByName(QStringLiteral("SIGLA_UF")).AsString(),
                                        codigo.IsNull() ? fb::Value()
                                                        : fb::Value(fb::Value::Storage(int64_t(codigo.AsInt64())))};
            }
        }
        const QString tabela = Geralbrevanton::AA_010CAD_MUNIC;
        fb::BoundCommand apaga(*dm.db(), *dm.tr(), QStringLiteral("DELETE FROM ") + tabela);
        fb::BoundCommand insere(*dm.db(), *dm.tr(),
                                QStringLiteral("INSERT INTO ") + tabela +
                                    QStringLiteral(" ( CODIGO, NOME, COD_IBGE, COD_SEFAZ, UF ) VALUES (?, ?, NULL, ?, ?)"));
        // The delete must come first, since the new keys restart at 1 and could meet old ones.
        // Replacing a register with three municipalities gives chave 1, 2 and 3.
        dm.Unidade([&] {
            int chave = 0;
            if (substitui) apaga.Execute({});
            for (const Municipio& m : std::as_const(municipios)) {
                // A replaced register starts again at 1; an empty one takes
                // its keys from the generator.
                chave = substitui ? chave + 1 : dm.PegaGenProcedure(tabela);
                insere.Execute({fb::Value(fb::Value::Storage(int64_t(chave))), texto(m.nome), m.sefaz, texto(m.uf)});
            }
            // Runs after the last insert so that it sees the new highest code. Without a
            // replacement, each key already came from the generator.
            if (substitui) Rotinasfirebird::AcertaGeneratorsMaxCodigo(*dm.tr(), {tabela});
        });
        // Reached only when the unit succeeded; after a failure both pages keep their data.
        PaginaMunicipiosOs->Libera();
        PaginaLotesOsMunic->Libera();
        MostraPagina(PaginaMunicipios);
        AbreMunicipios(QString());
        ui::dialogs().Message(QStringLiteral("operação concluída"));
    } catch (const std::exception& e) {
        // Errors from any step above leave with the routine's name in front; a declined question
        // just returns, with no message.
        throw ErroCadastro(QStringLiteral("ERRO ROTINA TFrCadastros::Button12Click: ") + registros::TextoFalha(e));
    }
}
