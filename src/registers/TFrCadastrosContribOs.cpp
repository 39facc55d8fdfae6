// Tab 2_6 of the audit register window: the inspection taxpayers of the
// audit database (VIST_CONTRIB, page 2_6_1) and the taxpayers that came with
// the imported service orders (OS_CONTRIB_INSCRITO_2, page 2_6_2), copied
// into them. A taxpayer is known by its INSCRICAO: one already registered,
// or met earlier in the same copy, is not copied again. The selected rows
// are copied in one transaction: all of them or, when one fails, none.

#include "registers/TFrCadastros.h"

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "common/RotinasConsulta.h"
#include "db/query/Tdmarquivos.h"
#include "fb/BoundCommand.h"
#include "fb/Query.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSet>

#include <vector>

using registros::CadastroPagina;
using registros::ErroCadastro;

namespace {

// Button7Click and DBGrid7DblClick take the query module from here, so a null global becomes an
// ErroCadastro instead of a null dereference.
Tdmarquivos& ModuloContribOs() {
    if (!dmarquivos) throw ErroCadastro(QStringLiteral("módulo de consultas da auditoria inexistente"));
    return *dmarquivos;
}

// The columns copied, in the order of the register; END_MUNICIPIO has no
// source and stays empty.
const QStringList& ColunasCopiadas() {
    // The order binds two functions: InsertContribVistoria joins these names into the column list,
    // and Le pushes its values in the same sequence. INSCRICAO must stay first, because Le reads
    // it apart as a number and takes the rest with mid(1).
    static const QStringList c{QStringLiteral("INSCRICAO"),       QStringLiteral("CNPJ"),
                               QStringLiteral("NOME"),            QStringLiteral("END_LOGRAD_TIPO"),
                               QStringLiteral("END_LOGRAD_NOME"), QStringLiteral("END_NUMERO"),
                               QStringLiteral("END_BAIRRO"),      QStringLiteral("END_CEP"),
                               QStringLiteral("END_CODIGO"),      QStringLiteral("END_UF"),
                               QStringLiteral("DDD"),             QStringLiteral("FONES"),
                               QStringLiteral("NOME_FANTASIA"),   QStringLiteral("EMAIL"),
                               QStringLiteral("ATIVIDADE_DESCR"), QStringLiteral("FAX_DDD"),
                               QStringLiteral("FAX_NUMERO"),      QStringLiteral("END_COMPLEM")};
    return c;
}

QString InsertContribVistoria() {
    // One marker more than the copied columns, for the CODIGO placed in front: 18 columns give 19
    // markers. A column added to the list gets its marker by itself.
    QStringList marcas(ColunasCopiadas().size() + 1, QStringLiteral("?"));
    return QStringLiteral("INSERT INTO ") + Geralbrevanton::VIST_CONTRIB + QStringLiteral(" ( CODIGO, ") +
           ColunasCopiadas().join(QStringLiteral(", ")) + QStringLiteral(" ) VALUES (") + marcas.join(QStringLiteral(", ")) +
           QLatin1Char(')');
}

// One imported taxpayer as the values of the insert, its key left out.
struct Copia {
    qint64 inscricao;
    // Holds one value per copied column after Le; the caller must insert the CODIGO at the front
    // before Execute, or the values no longer line up with the markers.
    std::vector<fb::Value> valores;
};

// The getter hides where the row comes from: Button7Click passes one that reads a bookmarked row,
// DBGrid7DblClick one that reads the current row.
Copia Le(const std::function<fb::Field(const QString&)>& campo) {
    Copia c{campo(QStringLiteral("INSCRICAO")).AsInt64(), {}};
    c.valores.push_back(fb::Value(fb::Value::Storage(int64_t(c.inscricao))));
    for (const QString& coluna : ColunasCopiadas().mid(1)) {
        const QString t = campo(coluna).AsString();
        // An empty text is bound as NULL, not as an empty string.
        c.valores.push_back(t.isEmpty() ? fb::Value() : fb::Value(fb::Value::Storage(t)));
    }
    return c;
}

}  // namespace

ui::DataSource* ContribuintesVistoria(Tdmarquivos& dm, const QString& ordem) {
    return dm.Consulta(
        consulta::OperacaoR(consulta::ErroDe("Vist_CsContribuintes")),
        [](QStringList& l) { l << QStringLiteral("SELECT *") << QStringLiteral("FROM ") + Geralbrevanton::VIST_CONTRIB; },
        ordem, QStringLiteral("ORDER BY CODIGO"));
}

void TFrCadastros::MontaExtrasContribOs() {
    Button1 = PaginaContribVistoria->AdicionaBotao("Button1", "Pega da OS importada", [this] { Button1Click(); });
    Button7 = PaginaContribOs->AdicionaBotao("Button7", "Transporta", [this] { Button7Click(); });
    PaginaContribOs->BotaoRetorna->setText(QStringLiteral("&Desiste"));
    // Button7Click copies whatever rows are selected, so the grid has to allow more than one.
    DBGrid7->setMultiSelect(true);
    connect(PaginaContribOs, &CadastroPagina::escolhe, this,
            [this] { registros::ExecutaTratando([this] { DBGrid7DblClick(); }); });
}

void TFrCadastros::AbreContribVistoria(const QString& ordem) { PaginaContribVistoria->PreparaTela(ordem); }

void TFrCadastros::Button1Click() { PaginaContribOs->PreparaTela(QString()); }

void TFrCadastros::Button7Click() {
    fb::Query* q = PaginaContribOs->Dados();
    // A missing or closed query counts as no selection, which ends in the message below with the
    // page left open.
    const QList<fb::Query::Bookmark> marcadas = q && q->Active() ? DBGrid7->SelectedRows() : QList<fb::Query::Bookmark>();
    if (marcadas.isEmpty()) {
        ui::dialogs().Message(QStringLiteral("nenhuma linha selecionada"));
        return;
    }
    Tdmarquivos& dm = ModuloContribOs();
    // Answering no skips only the copy: the page is still released and the register reopened at
    // the end.
    if (Rotinasgerais::Pergunta(QStringLiteral("transporta contribuintes para contribuintes_vistoria "))) {
        if (!dm.db() || !dm.tr()) throw ErroCadastro(QStringLiteral("banco de dados da auditoria não está aberto"));
        // Every selected row is read into memory before the first write, so the unit below no
        // longer depends on the grid's query.
        QList<Copia> copias;
        for (fb::Query::Bookmark b : marcadas)
            copias << Le([q, b](const QString& coluna) { return q->FieldOfBookmark(b, coluna); });
        fb::BoundCommand insere(*dm.db(), *dm.tr(), InsertContribVistoria());
        try {
            dm.Unidade([&] {
                QSet<qint64> copiadas;
                for (Copia& c : copias) {
                    // The set catches a repeat within the selection, the lookup one already
                    // registered. With 10, 20, 10 selected and 20 registered, only the first 10 is
                    // inserted. The test comes before the key is drawn, so a skipped row uses
                    // none.
                    if (copiadas.contains(c.inscricao) || dm.Vist_JaTemContrib(QString::number(c.inscricao))) continue;
                    c.valores.insert(c.valores.begin(), fb::Value(fb::Value::Storage(
                                                            int64_t(dm.PegaGenProcedure(Geralbrevanton::VIST_CONTRIB)))));
                    insere.Execute(c.valores);
                    copiadas.insert(c.inscricao);
                }
            });
        } catch (const std::exception& e) {
            // Throwing again leaves before Libera, so after a failure the page of imported
            // taxpayers stays open.
            throw ErroCadastro(QStringLiteral("ERRO ROTINA TFrCadastros::Button7Click: ") + registros::TextoFalha(e) +
                               QStringLiteral("\nnenhum contribuinte foi transportado"));
        }
    }
    PaginaContribOs->Libera();
    AbreContribVistoria(QString());
}

void TFrCadastros::DBGrid7DblClick() {
    // An empty grid has no current row to read, so this must come before Dados() is dereferenced.
    if (PaginaContribOs->GradeVazia()) return;
    const fb::Query& linha = *PaginaContribOs->Dados();
    const auto campo = [&linha](const char* nome) { return linha.FieldByName(QLatin1String(nome)).AsString(); };
    if (!Rotinasgerais::Pergunta(QStringLiteral("importa contribuinte ") + campo("NOME") + QStringLiteral(" / ") +
                                 campo("CNPJ"))) {
        // Unlike a no in Button7Click, this one does not reopen the register.
        PaginaContribOs->Libera();
        return;
    }
    Tdmarquivos& dm = ModuloContribOs();
    // The values are copied out while the query is still held; linha must not be used after
    // Libera.
    Copia c = Le([&linha](const QString& coluna) { return linha.FieldByName(coluna); });
    // A taxpayer already registered is only reported; the page is then released and the register
    // shown, as after an insert.
    if (dm.Vist_JaTemContrib(QString::number(c.inscricao))) {
        ui::dialogs().Message(QStringLiteral("contribuinte já cadastrado: inscrição ") + QString::number(c.inscricao));
    } else {
        if (!dm.db() || !dm.tr()) throw ErroCadastro(QStringLiteral("banco de dados da auditoria não está aberto"));
        fb::BoundCommand insere(*dm.db(), *dm.tr(), InsertContribVistoria());
        // Drawing the key and inserting the row share one unit. An exception here skips Libera and
        // goes up to ExecutaTratando, which MontaExtrasContribOs wraps around this handler.
        dm.Unidade([&] {
            c.valores.insert(c.valores.begin(),
                             fb::Value(fb::Value::Storage(int64_t(dm.PegaGenProcedure(Geralbrevanton::VIST_CONTRIB)))));
            insere.Execute(c.valores);
        });
    }
    PaginaContribOs->Libera();
    AbreContribVistoria(QString());
}
