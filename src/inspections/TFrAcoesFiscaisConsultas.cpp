// The fiscal-actions window's consultations: the menu TabSheet6_1, the list
// of the notices drawn up in every action (TabSheet6_2) with its export, its
// printed receipt list, the case folders and DTE folders of its rows and
// their DTE messages, and the letter of one row (TabSheet7).
//
// The walks over the list try every row and say once, at the end, how many
// rows were done and which failed and why: the folder routines are called in
// their form that gathers the levels they cannot create instead of showing a
// box per level, and each message file is written aside and put in place
// whole, so a row that fails leaves no partial file.

#include "inspections/TFrAcoesFiscais.h"
#include "inspections/TFrAcoesFiscaisConsultas.h"
#include "inspections/TFrAcoesFiscaisControles.h"

#include "records/Geralbrevanton.h"
#include "common/PastasComFalhas.h"
#include "common/ProtegeJanela.h"
#include "common/Rotinasgerais.h"
#include "queries/TFrConsultaApl.h"
#include "reports/Triagemrelatorios2.h"
#include "common/QueryPool.h"
#include "db/query/Tdmarquivosapl.h"
#include "fb/Query.h"
#include "common/Geralbrevanton_4.h"
#include "db/application/TListRelatorios.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using janela::Protege;

using namespace acoesfiscais::controles;

namespace {

// Shown by the export and print buttons when DBGrid11 has no open query. An open list with zero
// rows does not bring it up.
const QString kVazia = QStringLiteral("tabela vazia ou nenhum registro selecionado");

// The column name is taken as Latin-1 without decoding, so pass plain ASCII field names.
QString Campo(const fb::Query& q, const char* coluna) { return q.FieldByName(QLatin1String(coluna)).AsString(); }

}  // namespace

// ============================================================ the walks

namespace acoesfiscais {

// Copies the three fields of each row into plain strings before any folder or file is made, so the
// walks that follow do not depend on the query's cursor. A closed query gives an empty list. The
// buttons pass the dataset of DBGrid11 itself, so the row the user was on is given up for the
// first one.
QList<LinhaAviso> LinhasAvisos(fb::Query& lista) {
    QList<LinhaAviso> r;
    if (!lista.Active()) return r;
    for (lista.First(); !lista.Eof(); lista.Next()) {
        const fb::Query& q = lista;
        r << LinhaAviso{Campo(q, "CODIGO"), Campo(q, "NUMERO"), Campo(q, "NOME")};
    }
    // The loop leaves the query at its end, where LinhaAtual answers null. Without going back to
    // the first row, a double click or Button97 after a walk would find no current row.
    lista.First();
    return r;
}

QString IdentificaLinha(const LinhaAviso& linha) { return linha.numero + QStringLiteral(" - ") + linha.nome; }

// With titulo "pastas criadas", 3 rows and 2 done, the text reads "pastas criadas", then "3
// linha(s): 2 com êxito, 1 com falha", then one line for the failed row. The counts add up because
// each walk either raises feitas or appends exactly one entry to falhas per row.
QString ResultadoLaco::Mensagem(const QString& titulo) const {
    QString m = titulo + QLatin1Char('\n') + QString::number(linhas) + QStringLiteral(" linha(s): ") +
                QString::number(feitas) + QStringLiteral(" com êxito, ") + QString::number(falhas.size()) +
                QStringLiteral(" com falha");
    for (const QString& f : falhas) m += QLatin1Char('\n') + f;
    return m;
}

// The path is returned even when a level could not be created, so a caller has to look at falhas
// to know whether the folder is there. Failures are collected in daLinha first, which keeps the
// removal of duplicates away from what the caller had already gathered.
QString PastaDaLinha(RegraPasta regra, const LinhaAviso& linha, QStringList& falhas) {
    const QString digitos = Rotinasgerais::SoDigitos(linha.numero);
    QStringList daLinha;
    QString pasta;
    switch (regra) {
        case RegraPasta::Contribuinte:
            pasta = Geralbrevanton::PastaPafContribuinte(linha.nome, digitos, daLinha);
            break;
        case RegraPasta::Resultados:
            pasta = PastaPafResultados(linha.nome, digitos, daLinha);
            break;
        case RegraPasta::Dte:
            pasta = Geralbrevanton::PastaPaf(linha.nome, digitos, daLinha);
            break;
    }
    // A level that failed makes every level below it fail again with the
    // same message.
    daLinha.removeDuplicates();
    // A file standing where the folder should be passes for an existing
    // folder in the routines.
    if (daLinha.isEmpty() && !QFileInfo(pasta).isDir())
        daLinha << QStringLiteral("diretorio ") + pasta + QStringLiteral(" não pode ser criado");
    falhas << daLinha;
    return pasta;
}

// A row is done when PastaDaLinha reports nothing. Otherwise all its reasons are joined with "; "
// into a single entry, so that falhas.size() remains the number of failed rows and not the number
// of failed folder levels.
ResultadoLaco CriaPastasAvisos(RegraPasta regra, const QList<LinhaAviso>& linhas) {
    ResultadoLaco r;
    r.linhas = linhas.size();
    for (const LinhaAviso& linha : linhas) {
        QStringList falhas;
        // The returned path is dropped: creating the folder is the effect wanted here, and falhas
        // tells whether it worked.
        PastaDaLinha(regra, linha, falhas);
        if (falhas.isEmpty())
            ++r.feitas;
        else
            r.falhas << IdentificaLinha(linha) + QStringLiteral(": ") + falhas.join(QStringLiteral("; "));
    }
    return r;
}

}  // namespace acoesfiscais

using acoesfiscais::LinhaAviso;
using acoesfiscais::RegraPasta;
using acoesfiscais::ResultadoLaco;

// For each row it reads the notice by its code, prepares the DTE folder, composes the letter and
// writes it. A folder level that could not be created does not by itself fail the row: the write
// is still tried, and the folder messages are reported, ahead of the write's own error, when that
// write throws.
ResultadoLaco TFrAcoesFiscais::CriaMensagensDtePafs(const QList<LinhaAviso>& linhas) {
    ResultadoLaco r;
    r.linhas = linhas.size();
    Tdmarquivosapl& dm = Modulo();
    // A file per line: a letter the disk or the code page refuses is named
    // among the failures at the end of the run.
    for (const LinhaAviso& linha : linhas) {
        const TInfCadAiNfTe aiNfTe = dm.ObtemDadosAiNfTe(linha.codigo);
        // A code without a document is recorded and skipped before the folder step, so no folder
        // is created for it.
        if (!aiNfTe.Ok()) {
            r.falhas << IdentificaLinha(linha) + QStringLiteral(": sem documento cadastrado de código ") + linha.codigo;
            continue;
        }
        QStringList falhas;
        const QString pasta = acoesfiscais::PastaDaLinha(RegraPasta::Dte, linha, falhas);
        QStringList texto;
        TextoNotificaLavratura(texto, aiNfTe);
        try {
            Rotinasgerais::GravaLinhasTexto(MontaCaminho(pasta, NomeArqMensagemPaf(aiNfTe)), texto);
            // Counted after the write has returned; a write that throws jumps past this line to
            // the handler, so a row cannot be counted both as done and as failed.
            ++r.feitas;
        } catch (const std::exception& e) {
            falhas << consulta::TextoDoErro(e);
            r.falhas << IdentificaLinha(linha) + QStringLiteral(": ") + falhas.join(QStringLiteral("; "));
        }
    }
    return r;
}

// ============================================================ the pages

void TFrAcoesFiscais::ConstroiConsultas() {
    // The menu.
    auto* l1 = new QVBoxLayout(TabSheet6_1);
    l1->addWidget(Titulo(TabSheet6_1, QStringLiteral("CONSULTAS AÇÕES FISCAIS")));
    Button33 = Botao(TabSheet6_1, "Button33", QStringLiteral("Notificações e Autos Lavrados"));
    Button69 = Botao(TabSheet6_1, "Button69", QStringLiteral("Notificações e Autos Lavrados 2"));
    Button81 = Botao(TabSheet6_1, "Button81", QStringLiteral("Contribuintes Sem Ação Fiscal"));
    BitBtn28 = Botao(TabSheet6_1, "BitBtn28", QStringLiteral("&Retornar"));
    // These stay at the top; the stretch added after them pushes the return button to the bottom
    // of the page.
    for (QPushButton* b : {Button33, Button69, Button81}) l1->addWidget(b, 0, Qt::AlignLeft);
    l1->addStretch(1);
    l1->addWidget(BitBtn28, 0, Qt::AlignLeft);

    // The list of the notices drawn up.
    auto* l2 = new QVBoxLayout(TabSheet6_2);
    LabelAiNfLavrados = Titulo(TabSheet6_2, QStringLiteral("NOTIFICAÇÕES FISCAIS / AUTOS DE INFRAÇÃO DA AÇÃO LAVRADOS"));
    LabelAiNfLavrados->setObjectName(QStringLiteral("LabelAiNfLavrados"));
    l2->addWidget(LabelAiNfLavrados);
    auto* botoes = new QHBoxLayout;
    BitBtn29 = Botao(TabSheet6_2, "BitBtn29", QStringLiteral("&Retorna"));
    Button67 = Botao(TabSheet6_2, "Button67", QStringLiteral("Exporta Planilha"));
    Button89 = Botao(TabSheet6_2, "Button89", QStringLiteral("Imprime"));
    Button90 = Botao(TabSheet6_2, "Button90", QStringLiteral("Cria Pastas"));
    Button91 = Botao(TabSheet6_2, "Button91", QStringLiteral("Cria Pastas Novo"));
    Button94 = Botao(TabSheet6_2, "Button94", QStringLiteral("Cria Pastas DTE PAFs"));
    Button95 = Botao(TabSheet6_2, "Button95", QStringLiteral("Cria Mensagens DTE PAFs"));
    Button97 = Botao(TabSheet6_2, "Button97", QStringLiteral("Exibe Texto DTE/PAF"));
    for (QPushButton* b : {BitBtn29, Button67, Button89, Button90, Button91, Button94, Button95, Button97})
        botoes->addWidget(b);
    botoes->addStretch(1);
    l2->addLayout(botoes);
    DBGrid11 = Grade(TabSheet6_2, "DBGrid11");
    // The stretch factor of 1 hands the spare height to the grid, while the title and the button
    // row keep their own.
    l2->addWidget(DBGrid11, 1);

    // The letter of one row.
    auto* l7 = new QVBoxLayout(TabSheet7);
    LabelTextoDtePaf = Titulo(TabSheet7, QStringLiteral("TEXTO DTE PAF"));
    LabelTextoDtePaf->setObjectName(QStringLiteral("LabelTextoDtePaf"));
    l7->addWidget(LabelTextoDtePaf);
    BitBtn50 = Botao(TabSheet7, "BitBtn50", QStringLiteral("&Retorna"));
    l7->addWidget(BitBtn50, 0, Qt::AlignLeft);
    Memo11 = new QPlainTextEdit(TabSheet7);
    Memo11->setObjectName(QStringLiteral("Memo11"));
    l7->addWidget(Memo11, 1);

    // Pairs each button with its handler. The pointers are copied when the list is built, so the
    // buttons must exist by now; BitBtn27 is the one entry not created in this function and has to
    // be made before it runs.
    const QList<std::pair<QPushButton*, void (TFrAcoesFiscais::*)()>> acoes = {
        {BitBtn27, &TFrAcoesFiscais::BitBtn27Click}, {Button33, &TFrAcoesFiscais::Button33Click},
        {Button69, &TFrAcoesFiscais::Button69Click}, {Button81, &TFrAcoesFiscais::Button81Click},
        {BitBtn28, &TFrAcoesFiscais::BitBtn28Click}, {BitBtn29, &TFrAcoesFiscais::BitBtn29Click},
        {Button67, &TFrAcoesFiscais::Button67Click}, {Button89, &TFrAcoesFiscais::Button89Click},
        {Button90, &TFrAcoesFiscais::Button90Click}, {Button91, &TFrAcoesFiscais::Button91Click},
        {Button94, &TFrAcoesFiscais::Button94Click}, {Button95, &TFrAcoesFiscais::Button95Click},
        {Button97, &TFrAcoesFiscais::Button97Click}, {BitBtn50, &TFrAcoesFiscais::BitBtn50Click},
    };
    // The handler is captured as m = m because a structured binding cannot be captured by its
    // plain name before C++20. Each click runs its handler inside Protege.
    for (const auto& [b, m] : acoes)
        connect(b, &QPushButton::clicked, this, [this, m = m] { Protege([this, m] { (this->*m)(); }); });
    connect(DBGrid11, &QAbstractItemView::doubleClicked, this, [this] { Protege([this] { DBGrid11DblClick(); }); });
    connect(DBGrid11, &ui::DBGrid::titleClicked, this,
            [this](int coluna) { Protege([this, coluna] { DBGrid11TitleClick(coluna); }); });
}

// Both levels are set, because PageControlTab6 may still stand on the list page from an earlier
// visit.
void TFrAcoesFiscais::BitBtn27Click() {
    PageControl1->setActivePage(TabSheet6);
    PageControlTab6->setActivePage(TabSheet6_1);
}

void TFrAcoesFiscais::BitBtn28Click() { PageControl1->setActivePage(TabSheet1); }

// The menu gives no column order; a click on a column title runs the same query with a field name.
void TFrAcoesFiscais::Button33Click() { ConsultaAiNfLavrados(QString()); }

// An empty answer shows no message.
void TFrAcoesFiscais::Button69Click() {
    const QString codigos = FrConsultaAplJanela().SelecionaCodigosAiNf();
    if (!codigos.isEmpty()) ui::dialogs().Message(codigos);
}

// The picked action is not used.
void TFrAcoesFiscais::Button81Click() { FrConsultaAplJanela().SelecionaAcaoFiscal(); }

// Serves both the menu button and the title clicks, so a change of order runs the query again. The
// lambda holds ordem by reference and therefore has to be called before this function returns.
void TFrAcoesFiscais::ConsultaAiNfLavrados(const QString& ordem) {
    Liga(DBGrid11, [&] { return Modulo().AudAcoesFiscaisNfAi(QString(), ordem); });
    PageControl1->setActivePage(TabSheet6);
    PageControlTab6->setActivePage(TabSheet6_2);
}

// Gives the grid's query back before leaving, so entering the list again goes through
// ConsultaAiNfLavrados and reads fresh rows.
void TFrAcoesFiscais::BitBtn29Click() {
    Modulo().LiberaGrade(DBGrid11);
    PageControl1->setActivePage(TabSheet6);
    PageControlTab6->setActivePage(TabSheet6_1);
}

// Indexes outside the columns are ignored: with 5 columns, 0 to 4 reorder the list, while -1 and 5
// do nothing.
void TFrAcoesFiscais::DBGrid11TitleClick(int coluna) {
    // The order is the column's field name as the dataset gives it.
    if (coluna < 0 || coluna >= DBGrid11->ColumnCount()) return;
    ConsultaAiNfLavrados(DBGrid11->Column(coluna).FieldName());
}

void TFrAcoesFiscais::DBGrid11DblClick() {
    const fb::Query* q = LinhaAtual(DBGrid11);
    if (!q) return;
    // LinhaAtual checks the row's own key, CODIGO, but the code handed on is that of the fiscal
    // action, which is another column of the same row.
    MostraDadosAcaoFiscal(Campo(*q, "COD_ACAOFISCAL"), 2);
}

void TFrAcoesFiscais::Button67Click() {
    fb::Query* q = DBGrid11->DataSet();
    if (!q || !q->Active()) {
        ui::dialogs().Message(kVazia);
        return;
    }
    Tdmarquivosapl& dm = Modulo();
    // SaveDialog1 belongs to the shared module and also serves the text export of the defence, so
    // folder and name are both set before each use.
    dm.SaveDialog1.InitialDir = Rotinasgerais::PastaExportaExcel();
    dm.SaveDialog1.FileName = QStringLiteral("Exporta_NF_AI_TE.CSV");
    if (!dm.SaveDialog1.Execute()) return;
    // After Execute, FileName holds what the user chose, which may differ from the name proposed
    // above. A cancelled dialog returns before this point and writes nothing.
    Rotinasgerais::ExportaCsv(dm.SaveDialog1.FileName, *q, true);
}

void TFrAcoesFiscais::Button89Click() {
    fb::Query* q = DBGrid11->DataSet();
    if (!q || !q->Active()) {
        ui::dialogs().Message(kVazia);
        return;
    }
    ImprimeRelatAiNfLavrados(q);
}

// Common body of the three folder buttons, which differ in rule and title. Without an open query
// it returns silently, whereas the export and the print show a message. An open but empty list
// still closes with "0 linha(s): 0 com êxito, 0 com falha".
void TFrAcoesFiscais::CriaPastasDaLista(RegraPasta regra, const QString& titulo) {
    fb::Query* q = DBGrid11->DataSet();
    if (!q || !q->Active()) return;
    const ResultadoLaco r = acoesfiscais::CriaPastasAvisos(regra, acoesfiscais::LinhasAvisos(*q));
    ui::dialogs().Message(r.Mensagem(titulo));
}

void TFrAcoesFiscais::Button90Click() { CriaPastasDaLista(RegraPasta::Contribuinte, QStringLiteral("pastas criadas")); }

void TFrAcoesFiscais::Button91Click() { CriaPastasDaLista(RegraPasta::Resultados, QStringLiteral("pastas criadas")); }

void TFrAcoesFiscais::Button94Click() { CriaPastasDaLista(RegraPasta::Dte, QStringLiteral("pastas DTE PAFs criadas")); }

// Has the same silent guard as CriaPastasDaLista, but runs the walk that writes message files.
void TFrAcoesFiscais::Button95Click() {
    fb::Query* q = DBGrid11->DataSet();
    if (!q || !q->Active()) return;
    const ResultadoLaco r = CriaMensagensDtePafs(acoesfiscais::LinhasAvisos(*q));
    ui::dialogs().Message(r.Mensagem(QStringLiteral("Mensagens DTE PAFs criadas")));
}

void TFrAcoesFiscais::Button97Click() {
    const fb::Query* q = LinhaAtual(DBGrid11);
    if (!q) return;
    const TInfCadAiNfTe aiNfTe = Modulo().ObtemDadosAiNfTe(Campo(*q, "CODIGO"));
    aiNfTe.MostraDados();
    Memo11->clear();
    QStringList linhas;
    // The same routine composes the text for the files of Button95Click, so a change to the letter
    // shows both here and in the files.
    TextoNotificaLavratura(linhas, aiNfTe);
    Memo11->setPlainText(text::TextoParaJanela(linhas));
    PageControl1->setActivePage(TabSheet7);
}

// The grid keeps its query while the letter is shown, so the list comes back without being read
// again.
void TFrAcoesFiscais::BitBtn50Click() {
    PageControl1->setActivePage(TabSheet6);
    PageControlTab6->setActivePage(TabSheet6_2);
}
