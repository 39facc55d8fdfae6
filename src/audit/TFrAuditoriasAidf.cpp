// The AIDF register of the workbench and its transfer from the ZUF data.

#include "audit/TFrAuditoriasAidf.h"

#include "common/Rotinasgerais.h"
#include "db/audit/Tdmdbemp.h"
#include "common/QueryPool.h"
#include "db/query/Tdmarquivos.h"
#include "db/query/Tdmarquivosapl.h"
#include "fb/Query.h"
#include "records/TInfServico.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

namespace {

using Rotinasgerais::Erro;

// The button takes the next free place in the row, so the order of the calls is the order on
// screen. The object name is set apart from the caption, since all four return buttons share the
// caption "&Retornar".
QPushButton* Botao(QWidget* pai, QBoxLayout* l, const char* nome, const QString& legenda) {
    auto* b = new QPushButton(legenda, pai);
    b->setObjectName(QString::fromLatin1(nome));
    l->addWidget(b);
    return b;
}

// The INSERT of one row: the columns one per line, then the literals.
QString Insercao(const QString& tabela, const QStringList& colunas, const QStringList& valores) {
    // Names and values are joined as they come, so each value must already be a finished SQL
    // literal, and both lists must have the same length and order. Columns A, B with values 1, 'x'
    // give "INSERT INTO T", "(", "A,", "B", ")", "VALUES (", "1,", "'x'", ")", one per line; the
    // last item of each list gets no comma.
    QStringList l;
    l << QStringLiteral("INSERT INTO ") + tabela << QStringLiteral("(");
    for (int i = 0; i < colunas.size(); ++i) l << colunas.at(i) + (i + 1 < colunas.size() ? QStringLiteral(",") : QString());
    l << QStringLiteral(")") << QStringLiteral("VALUES (");
    for (int i = 0; i < valores.size(); ++i) l << valores.at(i) + (i + 1 < valores.size() ? QStringLiteral(",") : QString());
    l << QStringLiteral(")");
    return l.join(QLatin1Char('\n'));
}

// A null field becomes the bare word NULL, so the target column stays null instead of receiving a
// text. An empty but non-null field still goes through TrataStringFirebird.
QString Texto(const fb::Query& q, const char* campo) {
    const fb::Field f = q.FieldByName(QString::fromLatin1(campo));
    return f.IsNull() ? QStringLiteral("NULL") : Rotinasgerais::TrataStringFirebird(f.AsString());
}

// The digits go into the statement without quotes; a null field becomes NULL, not 0.
QString Numero(const fb::Query& q, const char* campo) {
    const fb::Field f = q.FieldByName(QString::fromLatin1(campo));
    return f.IsNull() ? QStringLiteral("NULL") : QString::number(f.AsInt64());
}

}  // namespace

// PageControlTab11 must already exist under the window, because the four pages are looked up or
// created inside it. The window is also the QObject parent, so it deletes this object, which the
// button and grid handlers capture.
TFrAuditorias::Aidf::Aidf(TFrAuditorias* janela) : QObject(janela), janela_(janela) {
    Paginas = janela->findChild<ui::PageControl*>(QStringLiteral("PageControlTab11"));
    const char* const nomes[] = {"TabSheet11_1", "TabSheet11_2", "TabSheet11_3", "TabSheet11_4"};
    const char* const titulos[] = {"CADASTRO DE AIDF´s (Autorização para Impressão de Documentos Fiscais)",
                                   "DOCUMENTOS FISCAIS DA AIDF SELECIONADA", "AIDFs constantes do ZUF importado",
                                   "DOCUMENTOS DA AIDFs constantes do ZUF importado"};
    const char* const grades[] = {"DBGrid106", "DBGrid107", "DBGrid108", "DBGrid109"};
    ui::DBGrid* g[4] = {};
    QHBoxLayout* b[4] = {};
    for (int i = 0; i < 4; ++i) {
        const QString nome = QString::fromLatin1(nomes[i]);
        // A page that already exists under this name is reused and only filled. It must then carry
        // a QVBoxLayout, as the cast below relies on it. MostraPagina selects by index, so the
        // pages have to stand in the order of this array.
        QWidget* p = Paginas->pageByName(nome);
        if (!p) {
            p = new QWidget;
            p->setObjectName(nome);
            new QVBoxLayout(p);
            Paginas->addPage(p, nome);
        }
        auto* l = static_cast<QVBoxLayout*>(p->layout());
        l->addWidget(new QLabel(QString::fromUtf8(titulos[i]), p));
        g[i] = new ui::DBGrid(p);
        g[i]->setObjectName(QString::fromLatin1(grades[i]));
        l->addWidget(g[i], 1);
        b[i] = new QHBoxLayout;
        l->addLayout(b[i]);
    }
    DBGrid106 = g[0];
    DBGrid107 = g[1];
    DBGrid108 = g[2];
    DBGrid109 = g[3];
    // Each grid was created with its page as parent, so the parent gives the page back for the
    // buttons, whether it was found or newly made.
    QWidget* p0 = DBGrid106->parentWidget();
    QWidget* p1 = DBGrid107->parentWidget();
    QWidget* p2 = DBGrid108->parentWidget();
    QWidget* p3 = DBGrid109->parentWidget();
    BitBtn124 = Botao(p0, b[0], "BitBtn124", QStringLiteral("&Retornar"));
    Button242 = Botao(p0, b[0], "Button242", QStringLiteral("Importa do ZUF"));
    BitBtn125 = Botao(p1, b[1], "BitBtn125", QStringLiteral("&Retornar"));
    Button243 = Botao(p2, b[2], "Button243", QStringLiteral("Transporta para auditoria"));
    BitBtn130 = Botao(p2, b[2], "BitBtn130", QStringLiteral("&Retornar"));
    BitBtn131 = Botao(p3, b[3], "BitBtn131", QStringLiteral("&Retornar"));
    // The stretch comes after the buttons, which keeps them together at the left of their row.
    for (QHBoxLayout* l : b) l->addStretch(1);

    // Handlers connected through AoDuploClique and AoClicar run under Protege, so an exception
    // thrown in one of them ends in the standard error box.
    janela->AoDuploClique(DBGrid106, [this] { MostraDocsAidf(); });
    janela->AoDuploClique(DBGrid108, [this] { DBGrid108DblClick(); });
    // Leaving the register goes back to the outer page stored in PaginaRetorno, which must have
    // been set before the register was opened. The other three return buttons stay inside the
    // inner page control.
    janela->AoClicar(BitBtn124, [this] {
        dmarquivos->LiberaGrade(DBGrid106);
        janela_->PageControl1->setActivePageIndex(janela_->PaginaRetorno);
    });
    janela->AoClicar(Button242, [this] { Button242Click(); });
    janela->AoClicar(BitBtn125, [this] {
        dmarquivos->LiberaGrade(DBGrid107);
        MostraPagina(0);
    });
    janela->AoClicar(Button243, [this] { Button243Click(); });
    // The ZUF grids get their data from dmarquivosapl and are released through it, the register
    // grids through dmarquivos. Page 0 needs no reload here because DBGrid106 is still bound.
    janela->AoClicar(BitBtn130, [this] {
        dmarquivosapl->LiberaGrade(DBGrid108);
        MostraPagina(0);
    });
    // The documents page returns to the ZUF list, index 2, whose grid was left open with its rows.
    janela->AoClicar(BitBtn131, [this] {
        dmarquivosapl->LiberaGrade(DBGrid109);
        MostraPagina(2);
    });
    for (QPushButton* r : {BitBtn124, BitBtn125, BitBtn130, BitBtn131}) janela->DefineRetornar(r);
}

// Both levels are set, so a call works from whichever outer page is in front. Index 0 is the
// register, 1 its documents, 2 the ZUF list and 3 the documents of a ZUF entry.
void TFrAuditorias::Aidf::MostraPagina(int indice) {
    janela_->PageControl1->setActivePage(janela_->TabSheet11);
    Paginas->setActivePageIndex(indice);
}

// The grid is released before it is bound again, so this also serves as the refresh after a
// transfer.
void TFrAuditorias::Aidf::MostraAidfsContrib(const QString& ordem) {
    dmarquivos->LiberaGrade(DBGrid106);
    DBGrid106->setDataSource(dmarquivos->AudAidfsCadContrib(servico.Estab.INSCRICAOESTADUAL, ordem));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid106, 300);
    MostraPagina(0);
}

// The AIDF is the current row of DBGrid106, which stays bound while its documents are shown.
void TFrAuditorias::Aidf::MostraDocsAidf(const QString& ordem) {
    fb::Query* q = DBGrid106->dataSource() ? DBGrid106->DataSet() : nullptr;
    // An empty register lists the documents of every AIDF.
    const QString numero =
        q && q->Active() && !q->Eof() ? q->FieldByName(QStringLiteral("NUMERO_AIDF")).AsString() : QString();
    dmarquivos->LiberaGrade(DBGrid107);
    DBGrid107->setDataSource(dmarquivos->AudAidfsDocs(numero, ordem));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid107, 300);
    MostraPagina(1);
}

void TFrAuditorias::Aidf::Button242Click() {
    dmarquivosapl->LiberaGrade(DBGrid108);
    DBGrid108->setDataSource(dmarquivosapl->Zuf_CsAidf(servico.Estab.INSCRICAOESTADUAL, QString()));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid108, 300);
    MostraPagina(2);
}

// DBGrid108 is only read here and stays open, since the transfer later walks that same dataset.
void TFrAuditorias::Aidf::DBGrid108DblClick() {
    fb::Query* q = DBGrid108->dataSource() ? DBGrid108->DataSet() : nullptr;
    const QString numero =
        q && q->Active() && !q->Eof() ? q->FieldByName(QStringLiteral("NUMERO_AIDF")).AsString() : QString();
    dmarquivosapl->LiberaGrade(DBGrid109);
    DBGrid109->setDataSource(dmarquivosapl->Zuf_CsAidfDocDaAidf(numero, QString()));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid109, 300);
    MostraPagina(3);
}

// Works in two phases: the loop only reads and collects INSERT statements, and they are executed
// together after it. An exception during the loop therefore leaves the register tables unwritten.
void TFrAuditorias::Aidf::Button243Click() {
    fb::Query* zuf = DBGrid108->dataSource() ? DBGrid108->DataSet() : nullptr;
    if (!zuf || !zuf->Active()) throw Erro(QStringLiteral("nenhuma AIDF do ZUF foi aberta"));
    Tdmarquivos& dm = *dmarquivos;
    QStringList comandos, presentes;
    // The inserts are deferred, so AidfCadJaExiste cannot see numbers collected in this run; this
    // set covers them. With rows 10, 11, 10 and 11 already registered, the first 10 is collected,
    // while 11 and the second 10 go to presentes.
    QSet<QString> nestaVez;
    // Starts from the first row wherever the user's cursor stands: the whole list is transferred,
    // not just the selected AIDF.
    for (zuf->First(); !zuf->Eof(); zuf->Next()) {
        const QString numero = zuf->FieldByName(QStringLiteral("NUMERO_AIDF")).AsString();
        // An AIDF already in the register, or met earlier in this list, is
        // not written again; its documents go only with a new AIDF.
        if (nestaVez.contains(numero) || dm.AidfCadJaExiste(numero)) {
            if (!presentes.contains(numero)) presentes << numero;
            continue;
        }
        nestaVez.insert(numero);
        // Values pair with columns by position, and the source field may have another name: TIPO
        // is filled from CAMPO2 and TIPO2 from DATA_HORA3.
        comandos << Insercao(QStringLiteral("AUD080_AIDF_CAD"),
                             {QStringLiteral("NUMERO_AIDF"), QStringLiteral("INSCRICAO"), QStringLiteral("USO"),
                              QStringLiteral("SITUACAO"), QStringLiteral("DATA_HORA"), QStringLiteral("TIPO"),
                              QStringLiteral("DATA_HORA2"), QStringLiteral("TIPO2")},
                             {Rotinasgerais::TrataStringFirebird(numero), Numero(*zuf, "INSCRICAO"), Texto(*zuf, "USO"),
                              Texto(*zuf, "SITUACAO"), Texto(*zuf, "DATA_HORA"), Texto(*zuf, "CAMPO2"),
                              Texto(*zuf, "DATA_HORA2"), Texto(*zuf, "DATA_HORA3")});
        ui::DataSource* docs = dmarquivosapl->Zuf_CsAidfDocDaAidf(numero, QString());
        // The document query is opened for this AIDF alone and must be closed on both paths. The
        // rethrow stops the transfer before anything is executed.
        try {
            fb::Query* d = docs->DataSet();
            // CODIGO is requested once per document while its statement is being built, so the
            // codes are fixed before the first insert runs.
            for (d->First(); !d->Eof(); d->Next())
                comandos << Insercao(QStringLiteral("AUD081_AIDF_DOC"),
                                     {QStringLiteral("CODIGO"), QStringLiteral("NUM_AIDF"), QStringLiteral("TIPO"),
                                      QStringLiteral("DESCRICAO"), QStringLiteral("FINALIDADE"), QStringLiteral("SERIE"),
                                      QStringLiteral("NUM_INICIAL"), QStringLiteral("NUM_FINAL"),
                                      QStringLiteral("QUANT_VIAS"), QStringLiteral("QUANT_BLOCOS")},
                                     {QString::number(dm.PegaGenProcedure(QStringLiteral("AUD081_AIDF_DOC"))),
                                      Texto(*d, "NUM_AIDF"), Texto(*d, "TIPO"), Texto(*d, "DESCRICAO"),
                                      Texto(*d, "FINALIDADE"), Texto(*d, "SERIE"), Numero(*d, "NUM_INICIAL"),
                                      Numero(*d, "NUM_FINAL"), Numero(*d, "QUANT_VIAS"), Numero(*d, "QUANT_BLOCOS")});
        } catch (...) {
            consulta::QueryPool::FechaQueryGenerico(docs);
            throw;
        }
        consulta::QueryPool::FechaQueryGenerico(docs);
    }
    // Every AIDF and document of the run, or none.
    if (!comandos.isEmpty()) Dmdbemp().ExecutaLista(comandos);
    // Reached only if the execution did not throw; otherwise the ZUF list stays in front. The loop
    // left this dataset at its end, so it is released, and the register is then read again to show
    // the new rows.
    dmarquivosapl->LiberaGrade(DBGrid108);
    MostraAidfsContrib();
    if (!presentes.isEmpty())
        ui::ShowMessage(QStringLiteral("AIDF(s) que JÁ SE ENCONTRAM CADASTRADAS (não transportadas):\n") +
                        presentes.join(QStringLiteral("\n")));
    // Also shown when every AIDF was already present and nothing was written.
    ui::ShowMessage(QStringLiteral("operação concluída"));
}
