// Tab 9_2 of the audit register window: the routes of the entry notes. The
// route register's guards, the origins of the entry notes still without a
// route and their transfer into the route table (and into the older table,
// whose buttons stay disabled), and the route table on a page of its own.

#include "registers/TFrCadastros.h"

#include "records/Geralbrevanton.h"
#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "db/query/Tdmarquivos.h"
#include "fb/BoundCommand.h"
#include "fb/Query.h"
#include "records/TInfServico.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "text/TextoNaJanela.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <tuple>

using registros::CadastroPagina;

namespace {

// The global pointer is looked up at each call, so the callbacks kept by the page see the module
// as it is when they run, not as it was when the window was built.
Tdmarquivos& ModuloPercursos() {
    if (!dmarquivos) throw registros::ErroCadastro(QStringLiteral("módulo de consultas da auditoria inexistente"));
    return *dmarquivos;
}

// NULL, an empty text and blanks alone all count as missing.
bool Vazio(const fb::Field& f) { return f.IsNull() || Rotinasgerais::Trim(f.AsString()).isEmpty(); }

}  // namespace

void TFrCadastros::MontaExtrasPercursos() {
    // A route that entry notes use is never opened for a deletion; the save
    // asks again, in case a note was linked in between.
    CadastroPagina* p = PaginaDistancias;
    // Both callbacks put the same question to the module, one when the deletion is opened and one
    // when it is saved.
    p->MotivoNaoExcluirAoAbrir = [](const QString& codigo) { return ModuloPercursos().MotivoNaoExcluirDistancia(codigo); };
    p->MotivoNaoExcluir = [](const QString& codigo) { return ModuloPercursos().MotivoNaoExcluirDistancia(codigo); };
    // The reason's number appears only in the refusal at saving; the refusal at opening has a
    // fixed text.
    p->TextoRecusa = [](int motivo, bool aoSalvar) {
        return aoSalvar ? QStringLiteral("registro não pode ser excluido por motivo ") + QString::number(motivo)
                        : QStringLiteral("ESTE REGISTRO NÃO PODE SER EXCLUÍDO POIS TEM NOTA DE ENTRADA VINCULADO A ELE");
    };

    // Shared by three pages: the button belongs to the page it is shown on, and its action runs
    // inside ExecutaTratando, so the handlers can throw.
    const auto botao = [this](CadastroPagina* pagina, const char* nome, const char* rotulo, std::function<void()> acao) {
        auto* b = new QPushButton(QString::fromUtf8(rotulo), pagina);
        b->setObjectName(QString::fromLatin1(nome));
        b->setAutoDefault(false);
        // Goes in before the bar's last entry, which stays last; buttons added to the same page
        // therefore appear in the order of these calls.
        pagina->BarraBotoes->insertWidget(pagina->BarraBotoes->count() - 1, b);
        connect(b, &QPushButton::clicked, this, [acao] { registros::ExecutaTratando(acao); });
        return b;
    };
    // The older table's buttons stay disabled, as the form has them.
    Button83 = botao(p, "Button83", "Monta Origens", [this] { Button83Click(); });
    Button83->setEnabled(false);
    Button93 = botao(p, "Button93", "Monta Origens 2", [this] { Button93Click(); });
    Button92 = botao(PaginaOrigensDist, "Button92", "Transporta 2", [this] { Button92Click(); });
    Button84 = botao(PaginaOrigensDist, "Button84", "Transporta", [this] { Button84Click(); });
    Button84->setEnabled(false);
    Button273 = botao(PaginaOrigensDist, "Button273", "Tabela distancias", [this] { Button273Click(); });
    Button91 = botao(p, "Button91", "Ver notas do trajeto", [this] { Button91Click(); });
    Button94 = botao(PaginaNotasPercurso, "Button94", "Atribui o código", [this] { Button94Click(); });
    Button94->setToolTip(QStringLiteral("Atribui o código do percurso ao lado a todas as notas  abaixo"));
    {
        auto* grupo = new QGroupBox(QStringLiteral(" Dados do Percurso "), PaginaNotasPercurso);
        auto* lg = new QGridLayout(grupo);
        // Holds the addresses of the label members, so one loop creates each label and stores it
        // in its member. The order here is the order of the rows on screen. MostraNotasDoPercurso
        // writes to these labels, so they must exist before it is called.
        const std::tuple<QLabel**, const char*, const char*> rotulos[] = {
            {&Label181, "Label181", "ORIGEM:"}, {&Label183, "Label183", "ITINERÁRIO"},
            {&Label182, "Label182", "DESTINO:"}, {&Label184, "Label184", "TEMPO DE VIAGEM (em horas):"},
            {&Label186, "Label186", ""}};
        int linha = 0;
        for (auto [membro, nome, legenda] : rotulos) {
            lg->addWidget(new QLabel(QString::fromUtf8(legenda), grupo), linha, 0);
            *membro = new QLabel(grupo);
            (*membro)->setObjectName(QString::fromLatin1(nome));
            lg->addWidget(*membro, linha++, 1);
        }
        // Index 1 places the box right after the first entry of the page's layout.
        qobject_cast<QVBoxLayout*>(PaginaNotasPercurso->layout())->insertWidget(1, grupo);
    }
    // A title click orders the route table by its column.
    connect(DBGrid45, &ui::DBGrid::titleClicked, this, [this](int coluna) {
        // The field name is taken from the column at the time of the click and passed on as the
        // order.
        registros::ExecutaTratando([this, coluna] { AbreDistancias(DBGrid45->Column(coluna).FieldName()); });
    });
}

void TFrCadastros::AbreOrigensDistancias(const QString& ordem) {
    // Both openings share PaginaOrigensDist and differ only in this flag, so it is set before
    // PreparaTela prepares the page.
    origensAlfa_ = true;
    PaginaOrigensDist->PreparaTela(ordem);
}

void TFrCadastros::AbreOrigensDistancias2(const QString& ordem) {
    origensAlfa_ = false;
    PaginaOrigensDist->PreparaTela(ordem);
}

void TFrCadastros::Button273Click() { PaginaTabelaDistancias->PreparaTela(QString()); }

// Works in two steps: the origins are first sorted into routes to store and places left out, with
// nothing written, and then all the routes go in as one unit. The destination of every route is
// the establishment of the current service.
void TFrCadastros::Button92Click() {
    Tdmarquivos& dm = ModuloPercursos();
    fb::Query* origens = PaginaOrigensDist->Dados();
    if (!dm.db() || !dm.tr()) throw registros::ErroCadastro(QStringLiteral("banco de dados da auditoria não está aberto"));
    const QString destUf = servico.Estab.Uf();
    const QString destMunic = servico.Estab.Municipio();
    // Holds copies of the values, so the inserts do not depend on where the origins query stands
    // after the walk.
    struct Percurso {
        QString uf, municipio;
        qlonglong horas;
    };
    QList<Percurso> percursos;
    QStringList fora;
    if (origens && origens->Active()) {
        for (origens->First(); !origens->Eof(); origens->Next()) {
            const fb::Query& q = *origens;
            const fb::Field uf = q.FieldByName(QStringLiteral("END_UF"));
            const fb::Field munic = q.FieldByName(QStringLiteral("END_MUNICIPIO"));
            const fb::Field horas = q.FieldByName(QStringLiteral("QTE_HORAS"));
            // Notes whose sender is unknown have no place to route.
            if (Vazio(uf) && Vazio(munic)) continue;
            // Names the place even when half of it is missing: a municipality X without its UF is
            // reported as "(sem UF) / X - sem UF".
            const QString local = (Vazio(uf) ? QStringLiteral("(sem UF)") : uf.AsString()) + QStringLiteral(" / ") +
                                  (Vazio(munic) ? QStringLiteral("(sem município)") : munic.AsString());
            if (Vazio(uf) || Vazio(munic)) {
                fora << local + (Vazio(uf) ? QStringLiteral(" - sem UF") : QStringLiteral(" - sem município"));
                continue;
            }
            // Missing hours leave the place out instead of storing a route of zero hours.
            if (horas.IsNull()) {
                fora << local + QStringLiteral(" - UF sem horas de percurso cadastradas");
                continue;
            }
            percursos << Percurso{uf.AsString(), munic.AsString(), horas.AsInt64()};
        }
    }
    // The destination is demanded only when there is a route to store, and before the first
    // insert, so a missing address does not leave part of the routes behind.
    if (!percursos.isEmpty() && (Rotinasgerais::Trim(destUf).isEmpty() || Rotinasgerais::Trim(destMunic).isEmpty()))
        throw registros::ErroCadastro(QStringLiteral("UF ou município do estabelecimento não informado"));

    dm.tr()->EnsureStarted();
    {
        // One command serves all the rows; COD_ITINERARIO is fixed at 1 in its text, and the other
        // six values are bound in the order of the columns.
        fb::BoundCommand insere(*dm.db(), *dm.tr(),
                                QStringLiteral("INSERT INTO ") + Geralbrevanton::AUD_120_DISTA +
                                    QStringLiteral(" ( CODIGO, ORIG_UF, ORIG_MUNIC, DEST_UF, DEST_MUNIC, COD_ITINERARIO, "
                                                   "TEMPO_PERCURSO ) VALUES (?, ?, ?, ?, ?, 1, ?)"));
        const auto texto = [](const QString& t) { return fb::Value(fb::Value::Storage(t)); };
        const auto numero = [](qlonglong n) { return fb::Value(fb::Value::Storage(int64_t(n))); };
        // The mark that the routes are complete shares the unit with the inserts, so it cannot
        // stand without them. When one place of ten was left out, the other nine are still stored,
        // but the mark is not made.
        dm.Unidade([&] {
            for (const Percurso& r : std::as_const(percursos))
                insere.Execute({numero(dm.PegaGenProcedure(Geralbrevanton::AUD_120_DISTA)), texto(r.uf),
                                texto(r.municipio), texto(destUf), texto(destMunic), numero(r.horas)});
            // Each insert marked the routes pending: only a full walk satisfies them.
            if (fora.isEmpty()) dm.RegistraDependenciaOk(1, dm.tr());
        });
    }
    // The origins page lets go of its query before the route table is opened with the new rows.
    PaginaOrigensDist->Libera();
    AbreDistancias(QString());
    // Told after the routes are stored: these places are a notice to the user and do not undo the
    // others.
    if (!fora.isEmpty())
        ui::dialogs().Message(QStringLiteral("Locais sem percurso gravado (as notas destes locais ficam sem código de "
                                             "distância):\n") +
                              fora.join(QLatin1Char('\n')));
}

void TFrCadastros::Button84Click() {
    // Fills the older table with one statement of text per origin, so the values go through
    // TrataStringFirebird and TrataNumeroFirebird where Button92Click binds them.
    Tdmarquivos& dm = ModuloPercursos();
    fb::Query* origens = PaginaOrigensDist->Dados();
    if (origens && origens->Active()) {
        for (origens->First(); !origens->Eof(); origens->Next()) {
            const fb::Query& q = *origens;
            const fb::Field uf = q.FieldByName(QStringLiteral("END_UF"));
            const fb::Field munic = q.FieldByName(QStringLiteral("END_MUNICIPIO"));
            // Only an origin lacking both UF and municipality is skipped.
            if (Vazio(uf) && Vazio(munic)) continue;
            // LinhasSql is a member that other handlers fill too; without the clear, each
            // statement would be added to the one before it.
            LinhasSql.clear();
            LinhasSql << QStringLiteral("INSERT INTO ") + Geralbrevanton::AA_018DISTA_MUN_ALFA;
            LinhasSql << QStringLiteral("( ORIG_UF, ORIG_MUNIC, DEST_UF, DEST_MUNIC, COD_ITINERARIO, TEMPO_PERCURSO )");
            LinhasSql << QStringLiteral("VALUES (");
            LinhasSql << Rotinasgerais::TrataStringFirebird(uf.AsString()) + QStringLiteral(", ");
            LinhasSql << Rotinasgerais::TrataStringFirebird(munic.AsString()) + QStringLiteral(", ");
            LinhasSql << Rotinasgerais::TrataStringFirebird(servico.Estab.Uf()) + QStringLiteral(",");
            LinhasSql << Rotinasgerais::TrataStringFirebird(servico.Estab.Municipio()) + QStringLiteral(",");
            LinhasSql << Rotinasgerais::TrataNumeroFirebird(q.FieldByName(QStringLiteral("COD_ITINERARIO")).AsString()) +
                             QStringLiteral(", ");
            LinhasSql << Rotinasgerais::TrataNumeroFirebird(q.FieldByName(QStringLiteral("QTE_HORAS")).AsString());
            LinhasSql << QStringLiteral(");");
            dm.EnviaComandoDb(LinhasSql);
        }
    }
    PaginaOrigensDist->Libera();
    AbreDistanciasMunicAlfa(QString());
}

void TFrCadastros::MostraNotasDoPercurso() {
    // q is null when the grid is empty, and campo dereferences it, so campo may be called only
    // after the test of q. The order of the condition below takes care of that.
    fb::Query* q = PaginaDistancias->GradeVazia() ? nullptr : PaginaDistancias->Dados();
    const auto campo = [q](const char* nome) { return std::as_const(*q).FieldByName(QLatin1String(nome)); };
    // A row counts as unselected only when all five fields are NULL; a single filled one is enough
    // to go on.
    if (!q || (campo("ORIG_UF").IsNull() && campo("ORIG_MUNIC").IsNull() && campo("DEST_UF").IsNull() &&
               campo("DEST_MUNIC").IsNull() && campo("COD_ITINERARIO").IsNull())) {
        ui::dialogs().Message(QStringLiteral("tabela vazia ou nenhum registro selecionado"));
        return;
    }
    const fb::Field codigo = std::as_const(*q).FieldByName(QStringLiteral("CODIGO"));
    // Kept apart from the grid, so that Button94Click uses the route whose notes are listed even
    // if another row becomes current. A NULL code becomes an empty text, which Button94Click
    // refuses.
    codigoPercursoNotas_ = codigo.IsNull() ? QString() : codigo.AsString();
    // Positions 0 and 1 are UF and municipality of origin, 2 and 3 those of the destination.
    percursoNotas_ = {campo("ORIG_UF").AsString(), campo("ORIG_MUNIC").AsString(), campo("DEST_UF").AsString(),
                      campo("DEST_MUNIC").AsString()};
    Label186->setText(text::TextoParaJanela(QStringLiteral("CÓDIGO: ") + codigoPercursoNotas_));
    Label181->setText(text::TextoParaJanela(percursoNotas_[0] + QStringLiteral(" - ") + percursoNotas_[1]));
    Label182->setText(text::TextoParaJanela(percursoNotas_[2] + QStringLiteral(" - ") + percursoNotas_[3]));
    Label183->setText(text::TextoParaJanela(campo("COD_ITINERARIO").AsString()));
    Label184->setText(text::TextoParaJanela(campo("TEMPO_PERCURSO").AsString()));
    // Comes last, so the code and the route are already in their members when the page is
    // prepared.
    PaginaNotasPercurso->PreparaTela(QString());
}

void TFrCadastros::Button94Click() {
    Tdmarquivos& dm = ModuloPercursos();
    // The route whose notes are listed (the older table has no code).
    bool ok = false;
    // An empty text does not convert, so ok stays false and the method stops before it reads a
    // note.
    const qlonglong codigo = codigoPercursoNotas_.toLongLong(&ok);
    if (!ok) throw registros::ErroCadastro(QStringLiteral("tabela vazia ou nenhum registro selecionado"));
    QList<int64_t> notas;
    fb::Query* q = PaginaNotasPercurso->GradeVazia() ? nullptr : PaginaNotasPercurso->Dados();
    if (q) {
        // Walks the whole list, not the selected row: every note shown gets the code.
        for (q->First(); !q->Eof(); q->Next()) notas << std::as_const(*q).FieldByName(QStringLiteral("CODIGONOTA")).AsInt64();
    }
    // Without this an empty list would give "IN ( )", which is not valid SQL.
    if (notas.isEmpty()) return;
    QStringList lista;
    for (int64_t n : std::as_const(notas)) lista << QString::number(n);
    // This text is only shown in the question; the statement run is comando, built below, and the
    // two must keep saying the same. For route 12 and notes 5 and 9 the user reads "SET CODDISTA =
    // 12" and "WHERE CODIGO IN ( 5,9 )".
    LinhasSql = {QStringLiteral("UPDATE ") + Geralbrevanton::AUD_ENT000_NOTAS,
                 QStringLiteral("SET CODDISTA = ") + QString::number(codigo),
                 QStringLiteral("WHERE CODIGO IN ( ") + lista.join(QLatin1Char(',')) + QStringLiteral(" )")};
    if (Rotinasgerais::Pergunta(LinhasSql.join(QLatin1Char('\n')))) {
        // Every note or none, in blocks the server takes; no trigger watches
        // CODDISTA, so the routes are marked pending here.
        const QString comando = QStringLiteral("UPDATE ") + Geralbrevanton::AUD_ENT000_NOTAS +
                                QStringLiteral(" SET CODDISTA = ") + QString::number(codigo) +
                                QStringLiteral(" WHERE CODIGO IN (") + Rotinasfirebird::MarcaChaves + QLatin1Char(')');
        dm.Unidade([&] {
            // MarcaChaves in comando holds the place of the keys, which are put in block by block.
            Rotinasfirebird::AplicaListaChavesEmBlocos(dm.ibsql(), comando, notas);
            // CODIGO 1 is the dependency Button92Click registers as satisfied. Setting it to 0
            // inside the same unit keeps the mark and the notes in agreement.
            dm.ComandoNaUnidade({QStringLiteral("UPDATE AA_014_DEPEND SET ESTADO = 0 WHERE CODIGO = 1")});
        });
    }
    // Runs after a "no" as well, and reads the route again from the current row of
    // PaginaDistancias before the notes are listed anew.
    MostraNotasDoPercurso();
}
