// The notices of the current fiscal action (notifications, infraction
// notices, closing terms) with their panel and the exports of their list,
// and the items of one notice with their panel and the notice's totals.
//
// Alter and delete act on the notice or item loaded into the panel; typed
// values are checked before the write (dates, kinds and amounts strictly).
// The totals are summed exactly in cents.

#include "inspections/TFrAcoesFiscais.h"
#include "inspections/TFrAcoesFiscaisControles.h"

#include "records/Geralbrevanton.h"
#include "common/ProtegeJanela.h"
#include "common/Rotinasgerais.h"
#include "common/QueryPool.h"
#include "db/query/Tdmarquivosapl.h"
#include "fb/Query.h"
#include "records/TInfCadContrib.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using acoesfiscais::Caixa;
using janela::Protege;
using Rotinasgerais::Erro;

using namespace acoesfiscais::controles;

namespace {

// These two tables receive what the panels save: notices go through BitBtn25Click, items through
// BitBtn31Click.
const QString kAiNf = QStringLiteral("AA0364_ACOESFIS_AI_NF");
const QString kItensAiNf = QStringLiteral("AA0365_AI_NF_ITENS");
const QString kVazia = QStringLiteral("tabela vazia ou nenhum registro selecionado");


// Gives a button that stays greyed out and is never connected to a handler; the parent widget owns
// it, so callers need not delete it.
QPushButton* BotaoIndisponivel(QWidget* pai, const QString& legenda) {
    auto* b = new QPushButton(legenda, pai);
    b->setEnabled(false);
    b->setToolTip(QStringLiteral("indisponível nesta versão"));
    return b;
}



// Reads one column of the query's current row as text, so the query must already stand on a row.
// The column name is taken as Latin-1.
QString Campo(const fb::Query& q, const char* coluna) { return q.FieldByName(QLatin1String(coluna)).AsString(); }

// A group of captioned value labels.



}  // namespace

// ================================================================== notices

void TFrAcoesFiscais::ConstroiAutos() {
    // Builds the page from top to bottom: title, data labels, buttons, edit panel, grid. The
    // signals are connected last, when all the widgets they refer to have been set.
    auto* l = new QVBoxLayout(TabSheet5_1);
    l->addWidget(Titulo(TabSheet5_1, QStringLiteral("NOTIFICAÇÕES / AUTOS / TERMOS DE ENCERRAMENTOS")));
    auto* dados = new QHBoxLayout;
    auto* esquerda = new QVBoxLayout;
    // The order of these captions is a contract with MostraAiNfAf, which fills the labels by
    // position. Adding or moving a caption means changing the value list there too.
    LabelsAcaoAiNf = Valores(TabSheet5_1, esquerda, QStringLiteral(" DADOS DA AÇÃO FISCAL "),
                             {QStringLiteral("CODIGO CONTRIB.:"), QStringLiteral("Código Ação Fiscal: "),
                              QStringLiteral("Controle Ação Fiscal:")},
                             QStringLiteral("LabelAcaoAiNf"));
    auto* direita = new QVBoxLayout;
    LabelsContribAiNf = Valores(
        TabSheet5_1, direita, QStringLiteral(" DADOS DO CONTRIBUINTE "),
        {QStringLiteral("CÓDIGO CONTRIBUINTE:"), QStringLiteral("NOME:"), QStringLiteral("CNPJ:"),
         QStringLiteral("INSCRIÇÃO ESTADUAL:"), QStringLiteral("NOME FANTASIA:"), QStringLiteral("ENDEREÇO:"),
         QStringLiteral("CIDADE:"), QStringLiteral("UF:"), QStringLiteral("CÓDIGO:"), QStringLiteral("CONTROLE:")},
        QStringLiteral("LabelContribAiNf"));
    dados->addLayout(esquerda);
    dados->addLayout(direita, 1);
    l->addLayout(dados);

    auto* botoes = new QHBoxLayout;
    BitBtn24 = Botao(TabSheet5_1, "BitBtn24", QStringLiteral("&Retorna"));
    Button27 = Botao(TabSheet5_1, "Button27", QStringLiteral("&Adiciona"));
    Button30 = Botao(TabSheet5_1, "Button30", QStringLiteral("Altera"));
    Button31 = Botao(TabSheet5_1, "Button31", QStringLiteral("Exclui"));
    Button32 = Botao(TabSheet5_1, "Button32", QStringLiteral("Ver"));
    Button34 = Botao(TabSheet5_1, "Button34", QStringLiteral("Exporta TXT"));
    Button35 = Botao(TabSheet5_1, "Button35", QStringLiteral("Exporta HTML"));
    Button36 = Botao(TabSheet5_1, "Button36", QStringLiteral("Exporta CSV (excel)"));
    for (QPushButton* b : {BitBtn24, Button27, Button30, Button31, Button32, Button34, Button35, Button36})
        botoes->addWidget(b);
    botoes->addStretch(1);
    l->addLayout(botoes);
    // The papers, texts and messages of a notice come with the later parts
    // of this window.
    auto* outros = new QHBoxLayout;
    for (const char* legenda :
         {"Exporta Cabeçalho Processo", "Capa de Processo", "Capa de Mídia", "Oficio Intima por AR",
          "Termo Juntada Midia", "Divisórias de Anexos", "Capa Via Contribuinte", "Capa/Midia/Juntada de Processo",
          "Gera Texto Indice Processo", "DTE Não Cadastrado", "Notifica Lavratura Intima Pagamento"}) {
        // The captions are plain char literals with accented letters, hence the decoding as UTF-8.
        QPushButton* b = BotaoIndisponivel(TabSheet5_1, QString::fromUtf8(legenda));
        outros->addWidget(b);
        BotoesAiNfOutros << b;
    }
    outros->addStretch(1);
    l->addLayout(outros);
    GroupBox5 = Painel(TabSheet5_1, "GroupBox5", LabelOpAiNf, EditsAiNf, acoesfiscais::CaixasAiNf(), BitBtn25, BitBtn26,
                       "BitBtn25", "BitBtn26");
    // The mask asks for eight digits and shows blanks as underscores. With a mask set, an
    // untouched QLineEdit returns its separators, "//", and not an empty text. The DATA_LAVRATURA
    // box has to be a single-line edit, because the cast gives null for any other widget.
    qobject_cast<QLineEdit*>(CaixaAiNf("DATA_LAVRATURA"))->setInputMask(QStringLiteral("99/99/9999;_"));
    l->addWidget(new QLabel(QStringLiteral("1 - Notificação   /   2 - Auto de Infração  /   3 - Termo de Encerramento"),
                            GroupBox5));
    l->addWidget(GroupBox5);
    l->addWidget(new QLabel(
        QStringLiteral("Duplo clique na linha abaixo para ver ítens do Auto/Notificação correspondente"), TabSheet5_1));
    DBGrid10 = new ui::DBGrid(TabSheet5_1);
    DBGrid10->setObjectName(QStringLiteral("DBGrid10"));
    l->addWidget(DBGrid10, 1);

    // The list copies the button pointers as they are now. BitBtn25 and BitBtn26 are handed to
    // Painel above, so this must stay after that call.
    const QList<std::pair<QPushButton*, void (TFrAcoesFiscais::*)()>> acoes = {
        {BitBtn24, &TFrAcoesFiscais::BitBtn24Click}, {Button27, &TFrAcoesFiscais::Button27Click},
        {Button30, &TFrAcoesFiscais::Button30Click}, {Button31, &TFrAcoesFiscais::Button31Click},
        {Button32, &TFrAcoesFiscais::Button32Click}, {Button34, &TFrAcoesFiscais::Button34Click},
        {Button35, &TFrAcoesFiscais::Button35Click}, {Button36, &TFrAcoesFiscais::Button36Click},
        {BitBtn25, &TFrAcoesFiscais::BitBtn25Click}, {BitBtn26, &TFrAcoesFiscais::BitBtn26Click},
    };
    // The inner "m = m" makes a plain copy, since a structured binding cannot be captured directly
    // before C++20. Handlers run inside Protege, which is where the Erro thrown by BitBtn25Click
    // arrives.
    for (const auto& [b, m] : acoes)
        connect(b, &QPushButton::clicked, this, [this, m = m] { Protege([this, m] { (this->*m)(); }); });
    connect(DBGrid10, &QAbstractItemView::doubleClicked, this, [this] { Protege([this] { DBGrid10DblClick(); }); });
}

// The code passed here is not read by MostraAiNfAf, which works from AcaoFiscalAtual itself; what
// counts is that the current action is loaded first.
void TFrAcoesFiscais::Button29Click() { MostraAiNfAf(QString::number(AcaoFiscalAtual.CODIGO), 1); }

void TFrAcoesFiscais::MostraAiNfAf(const QString&, int volta) {
    // The return code is stored before the check, so it changes even when the action turns out not
    // to be loaded and the page is not opened.
    CodVoltaAiNfAcaoFiscal = volta;
    if (!AcaoFiscalAtual.Ok()) {
        ui::dialogs().Message(QStringLiteral("objeto AcaoFiscalAtual NÃO ESTÁ OK"));
        return;
    }
    // Values follow the order of the captions given in ConstroiAutos; the third label, the control
    // one, is left blank. Reading with value(i) gives an empty text, not an error, if there are
    // more labels than values.
    const QStringList acao = {AcaoFiscalAtual.CODCONTRIB, QString::number(AcaoFiscalAtual.CODIGO), QString()};
    for (int i = 0; i < LabelsAcaoAiNf.size(); ++i) LabelsAcaoAiNf.at(i)->setText(text::TextoParaJanela(acao.value(i)));
    MemoDescricao->setPlainText(text::TextoParaJanela(AcaoFiscalAtual.DESCRICAO));
    MemoObservacoes->setPlainText(text::TextoParaJanela(AcaoFiscalAtual.OBSERVACOES));
    const TInfCadContrib& c = AcaoFiscalAtual.Contrib;
    if (c.Pronto()) {
        // Ten values for the ten contributor captions, in the same order; the last two are blank.
        const QStringList valores = {QString::number(c.INSCRICAO), c.NOME,          c.CNPJ,
                                     QString::number(c.INSCRICAO), c.NOME_FANTASIA, c.TextoEndereco(),
                                     c.END_MUNICIPIO,              c.END_UF,        QString(),
                                     QString()};
        for (int i = 0; i < LabelsContribAiNf.size(); ++i)
            LabelsContribAiNf.at(i)->setText(text::TextoParaJanela(valores.value(i)));
    } else {
        ui::dialogs().Message(QStringLiteral("objeto AcaoFiscalAtual.contrib não está OK"));
    }
    // Runs in both cases: a contributor that is not ready brings a message but does not keep the
    // notices from being listed.
    ConsultaAiNfAf(QString());
}

// Lists the notices of the current action and brings their page to the front, so each refresh also
// switches to that page. An empty order text is what the callers here pass.
void TFrAcoesFiscais::ConsultaAiNfAf(const QString& ordem) {
    Tdmarquivosapl& dm = Modulo();
    // The grid lets go of its former query before it is given the new one. Row pointers taken from
    // the grid earlier must not be used after this point.
    dm.LiberaGrade(DBGrid10);
    DBGrid10->setDataSource(dm.AudAcoesFiscaisNfAi(QString::number(AcaoFiscalAtual.CODIGO), ordem));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid10, 250);
    PageControl1->setActivePage(TabSheet5);
    PageControlTab5->setActivePage(TabSheet5_1);
}

// Runs the list again and puts the user back on the same notice and column. With the cursor on
// code 57 in column 3, the new list is searched for 57 and column 3 is selected again. A grid that
// has no data source is left alone.
void TFrAcoesFiscais::AtualizaConsultaAiNfAf(const QString& ordem) {
    if (!DBGrid10->dataSource()) return;
    const int coluna = DBGrid10->SelectedIndex();
    const fb::Query* linha = LinhaAtual(DBGrid10);
    // The code is copied out as text now, because the row pointer belongs to the query that
    // ConsultaAiNfAf is about to replace.
    const QString codigo = linha ? Campo(*linha, "CODIGO") : QString();
    ConsultaAiNfAf(ordem);
    fb::Query* q = DBGrid10->DataSet();
    // After a deletion the code is no longer in the list, so the search finds nothing; after an
    // addition the cursor returns to the row that was current before it.
    if (q && !codigo.isEmpty()) q->Locate(QStringLiteral("CODIGO"), QVariant(codigo.toInt()));
    if (coluna >= 0) DBGrid10->setSelectedIndex(coluna);
    DBGrid10->setFocus();
}

void TFrAcoesFiscais::BitBtn24Click() {
    Modulo().LiberaGrade(DBGrid10);
    PageControl1->setActivePage(TabSheet3);
}

// Prepares and shows a panel for both notices and items. The operation is 1 to add, 2 to alter, 3
// to delete, 4 to view. The caixas and edits lists run in parallel, so they must have the same
// length and order. Returns false, without showing the panel or touching codigo, when an operation
// other than adding finds no current row.
bool TFrAcoesFiscais::AbrePainel(int op, QGroupBox* painel, const QList<Caixa>& caixas, const QList<QWidget*>& edits,
                                 ui::DBGrid* grade, QPushButton* salva, QString& codigo) {
    for (int i = 0; i < caixas.size(); ++i) {
        QWidget* e = edits.at(i);
        // A box marked as not editable stays read-only even when adding; its value then has to
        // come from the program, as COD_ACAOFISCAL does in EditaDados_OpAfNfAi.
        const bool escreve = caixas.at(i).editavel && op != 4;
        // Each box is either a multi-line or a single-line edit; the cast that does not fit gives
        // null and is skipped.
        if (auto* m = qobject_cast<QPlainTextEdit*>(e)) m->setReadOnly(!escreve);
        if (auto* le = qobject_cast<QLineEdit*>(e)) le->setReadOnly(!escreve);
    }
    // Viewing offers nothing to save. The button must be shown again for the other operations,
    // since the same panel serves all four.
    salva->setVisible(op != 4);
    LimitaAsColunas(caixas, edits, grade);
    // Adding needs no row, so it works on an empty list too. Clearing codigo keeps the code of a
    // previously loaded record from staying behind.
    if (op == 1) {
        for (QWidget* e : edits) PoeTexto(e, QString());
        codigo.clear();
        painel->show();
        return true;
    }
    const fb::Query* q = LinhaAtual(grade);
    if (!q) {
        ui::dialogs().Message(kVazia);
        return false;
    }
    for (int i = 0; i < caixas.size(); ++i) PoeTexto(edits.at(i), Campo(*q, caixas.at(i).coluna));
    // The code is kept apart from the boxes and the grid. Moving the grid's cursor while the panel
    // is open therefore does not change which record the save acts on.
    codigo = Campo(*q, "CODIGO");
    painel->show();
    return true;
}

void TFrAcoesFiscais::EditaDados_OpAfNfAi() {
    if (!AbrePainel(OpAfNfAi, GroupBox5, acoesfiscais::CaixasAiNf(), EditsAiNf, DBGrid10, BitBtn25, codAiNfPainel_))
        return;
    // Must come after AbrePainel, which empties all the boxes when adding. It ties the new notice
    // to the current action.
    if (OpAfNfAi == 1) PoeTexto(CaixaAiNf("COD_ACAOFISCAL"), QString::number(AcaoFiscalAtual.CODIGO));
    if (OpAfNfAi == 1 || OpAfNfAi == 2) CaixaAiNf("GR_ACAOFISCAL")->setFocus();
}


void TFrAcoesFiscais::Button27Click() {
    // The operation has to be set before EditaDados_OpAfNfAi, which reads it from the member, and
    // it stays there until BitBtn25Click uses it. The three handlers below follow the same
    // pattern.
    OpAfNfAi = 1;
    Operacao(BitBtn25, LabelOpAiNf, 1);
    EditaDados_OpAfNfAi();
}
void TFrAcoesFiscais::Button30Click() {
    OpAfNfAi = 2;
    Operacao(BitBtn25, LabelOpAiNf, 2);
    EditaDados_OpAfNfAi();
}
void TFrAcoesFiscais::Button31Click() {
    OpAfNfAi = 3;
    Operacao(BitBtn25, LabelOpAiNf, 3);
    EditaDados_OpAfNfAi();
}
void TFrAcoesFiscais::Button32Click() {
    OpAfNfAi = 4;
    Operacao(BitBtn25, LabelOpAiNf, 4);
    EditaDados_OpAfNfAi();
}

// Cancelling only hides the panel; the typed text stays in the boxes until the next opening fills
// or clears them.
void TFrAcoesFiscais::BitBtn26Click() { GroupBox5->hide(); }

// Saves what the panel holds: check, build the SQL, send it, refresh the list, hide the panel. A
// failed check or an error leaves before the last two steps, so the panel stays open with the
// typed values.
void TFrAcoesFiscais::BitBtn25Click() {
    const int op = OpAfNfAi;
    if (op == 4) return;
    // A deletion skips the check, as the typed values only matter when a record is added or
    // altered.
    if ((op == 1 || op == 2) && !Confere(acoesfiscais::CaixasAiNf(), EditsAiNf)) return;
    // A notice is written without a question.
    try {
        // Nothing is sent when MontaGravacao returns false, but the list is still refreshed and
        // the panel closed.
        if (MontaGravacao(op, kAiNf, acoesfiscais::CaixasAiNf(), EditsAiNf, codAiNfPainel_,
                          &Tdmarquivosapl::MotivoNaoExcluirAcaoFiscalAiNf, 33, {}))
            Modulo().EnviaComandoDb(ListaSql);
    } catch (const std::exception& e) {
        // The routine's name is put in front of the database text, so the message tells which save
        // failed.
        throw Erro(QStringLiteral("ERRO ROTINA FrAcoesFiscais::BitBtn25Click: ") + consulta::TextoDoErro(e));
    }
    AtualizaConsultaAiNfAf(QString());
    GroupBox5->hide();
}

// ----------------------------------------------------- exports of the list

void TFrAcoesFiscais::Button34Click() {
    fb::Query* q = DBGrid10->DataSet();
    // With no open query there is nothing to export, and the click ends silently. The other two
    // exports start the same way.
    if (!q || !q->Active()) return;
    Tdmarquivosapl& dm = Modulo();
    // The dialog belongs to the module and is shared by the exports, so its settings are made
    // before Execute. FileName goes in as the suggestion and comes out as the path to write.
    dm.SaveDialog1.Filter = QStringLiteral("arquivos TXT (*.txt);;todos os arquivos (*.*)");
    dm.SaveDialog1.InitialDir = Rotinasgerais::PastaExportaTxt();
    dm.SaveDialog1.FileName = QStringLiteral("ExportaNotifAutoTE.txt");
    if (!dm.SaveDialog1.Execute()) return;
    Rotinasgerais::ExportaDataSetTxt(dm.SaveDialog1.FileName, *q, false);
}

void TFrAcoesFiscais::Button35Click() {
    fb::Query* q = DBGrid10->DataSet();
    if (!q || !q->Active()) return;
    Tdmarquivosapl& dm = Modulo();
    // The text is HTML, hence the br tag. Date and time are taken before the dialog opens, so they
    // tell when the export was asked for, not when the file was written.
    const QString subtitulo = QStringLiteral("registros da tabela Notif/Autos/Termos Encerr.<br>exportada em ") +
                              Rotinasgerais::DataAtualTexto() + QStringLiteral(" às ") +
                              Rotinasgerais::HoraAtualTexto() + QStringLiteral(" hs");
    dm.SaveDialog1.Filter = QStringLiteral("arquivos html (*.html *.php);;todos os arquivos (*.*)");
    if (!dm.SaveDialog1.Execute()) return;
    Rotinasgerais::ExportaHtml(dm.SaveDialog1.FileName, *q, QStringLiteral("Tabela exportada"), subtitulo);
}

void TFrAcoesFiscais::Button36Click() {
    fb::Query* q = DBGrid10->DataSet();
    if (!q || !q->Active()) return;
    Tdmarquivosapl& dm = Modulo();
    dm.SaveDialog1.InitialDir = Rotinasgerais::PastaTmp();
    dm.SaveDialog1.FileName = QStringLiteral("ExportaNotifAutoTE.CSV");
    if (!dm.SaveDialog1.Execute()) return;
    Rotinasgerais::ExportaCsv(dm.SaveDialog1.FileName, *q, false);
}

// ============================================================ notice items

void TFrAcoesFiscais::ConstroiItensAutos() {
    // Same layout and order of steps as ConstroiAutos, for the items of one notice. The labels are
    // again filled by position, this time in ConsultaItensAiNf.
    auto* l = new QVBoxLayout(TabSheet5_2);
    l->addWidget(Titulo(TabSheet5_2, QStringLiteral("ÍTENS DO AUTO/NOTIFICAÇÃO")));
    auto* dados = new QHBoxLayout;
    auto* esquerda = new QVBoxLayout;
    LabelsAiNf = Valores(TabSheet5_2, esquerda, QStringLiteral(" DADOS DO AUTO/NOTIFICAÇÃO "),
                         {QStringLiteral("CODIGO:"), QStringLiteral("DATA:"), QStringLiteral("TIPO:"),
                          QStringLiteral("NÚMERO:"), QStringLiteral("CONTRIBUINTE:"), QStringLiteral("INSCRIÇÃO:"),
                          QStringLiteral("CNPJ:")},
                         QStringLiteral("LabelAiNf"));
    auto* direita = new QVBoxLayout;
    LabelsAcaoItens = Valores(TabSheet5_2, direita, QStringLiteral(" DADOS DA AÇÃO FISCAL "),
                              {QStringLiteral("CODIGO CONTRIB.:"), QStringLiteral("Código Ação Fiscal: "),
                               QStringLiteral("Controle Ação Fiscal:")},
                              QStringLiteral("LabelAcaoItens"));
    // A group with a single empty caption serves to get one value label, which is why first() can
    // be taken from each list below.
    const QList<QLabel*> total = Valores(TabSheet5_2, direita, QStringLiteral(" Total do AI/NF "), {QString()},
                                         QStringLiteral("LabelTotalAiNf"));
    const QList<QLabel*> novo = Valores(TabSheet5_2, direita, QStringLiteral("NOVO Total do AI/NF"), {QString()},
                                        QStringLiteral("LabelNovoTotalAiNf"));
    LabelTotalAiNf = total.first();
    LabelNovoTotalAiNf = novo.first();
    dados->addLayout(esquerda);
    dados->addLayout(direita, 1);
    l->addLayout(dados);

    auto* botoes = new QHBoxLayout;
    BitBtn30 = Botao(TabSheet5_2, "BitBtn30", QStringLiteral("&Retorna"));
    Button38 = Botao(TabSheet5_2, "Button38", QStringLiteral("&Adiciona"));
    Button39 = Botao(TabSheet5_2, "Button39", QStringLiteral("Altera"));
    Button40 = Botao(TabSheet5_2, "Button40", QStringLiteral("Exclui"));
    Button41 = Botao(TabSheet5_2, "Button41", QStringLiteral("Ver"));
    for (QPushButton* b : {BitBtn30, Button38, Button39, Button40, Button41}) botoes->addWidget(b);
    // The defence and the fiscal information come with later parts.
    for (const char* legenda :
         {"Preliminares", "Conclusões", "Títulos da Informação", "Introdução", "Fechamento", "Exporta TXT"}) {
        QPushButton* b = BotaoIndisponivel(TabSheet5_2, QString::fromUtf8(legenda));
        botoes->addWidget(b);
        BotoesItemAiNfOutros << b;
    }
    botoes->addStretch(1);
    l->addLayout(botoes);
    // BitBtn31 and BitBtn32 are handed over here and used in the list of actions below, so this
    // call has to come first.
    GroupBox6 = Painel(TabSheet5_2, "GroupBox6", LabelOpItemAiNf, EditsItemAiNf, acoesfiscais::CaixasItemAiNf(),
                       BitBtn31, BitBtn32, "BitBtn31", "BitBtn32");
    l->addWidget(GroupBox6);
    DBGrid12 = new ui::DBGrid(TabSheet5_2);
    DBGrid12->setObjectName(QStringLiteral("DBGrid12"));
    l->addWidget(DBGrid12, 1);

    const QList<std::pair<QPushButton*, void (TFrAcoesFiscais::*)()>> acoes = {
        {BitBtn30, &TFrAcoesFiscais::BitBtn30Click}, {Button38, &TFrAcoesFiscais::Button38Click},
        {Button39, &TFrAcoesFiscais::Button39Click}, {Button40, &TFrAcoesFiscais::Button40Click},
        {Button41, &TFrAcoesFiscais::Button41Click}, {BitBtn31, &TFrAcoesFiscais::BitBtn31Click},
        {BitBtn32, &TFrAcoesFiscais::BitBtn32Click},
    };
    for (const auto& [b, m] : acoes)
        connect(b, &QPushButton::clicked, this, [this, m = m] { Protege([this, m] { (this->*m)(); }); });
}

// The clicked cell is not used: the items opened are those of the grid's current row.
void TFrAcoesFiscais::DBGrid10DblClick() { ConsultaItensAiNf(QString()); }

// Opens the items of the notice that is current in DBGrid10, fills the labels and works out both
// totals. BitBtn31Click calls it again after each save, so DBGrid10 must keep its query and
// position while the items page is in use.
void TFrAcoesFiscais::ConsultaItensAiNf(const QString&) {
    // An empty list has no notice to open.
    const fb::Query* aviso = LinhaAtual(DBGrid10);
    if (!aviso) return;
    const QString codigo = Campo(*aviso, "CODIGO");
    // A kind outside 1 to 3 has no name; the page opens saying so.
    const QString tipo = Campo(*aviso, "TIPO");
    QString nomeTipo;
    // NomeTipoAiNf reports an unknown kind by throwing; catching it here keeps one odd notice from
    // blocking the page.
    try {
        nomeTipo = Geralbrevanton::NomeTipoAiNf(tipo);
    } catch (const std::exception&) {
        nomeTipo = QStringLiteral("tipo não previsto");
    }
    // Seven values in the order of the captions in ConstroiItensAutos. They are read before the
    // items query is opened.
    const QStringList valores = {codigo,          Campo(*aviso, "DATA_LAVRATURA"), nomeTipo,
                                 Campo(*aviso, "NUMERO"), Campo(*aviso, "NOME"), Campo(*aviso, "INSCRICAO"),
                                 Campo(*aviso, "CNPJ")};
    Tdmarquivosapl& dm = Modulo();
    dm.LiberaGrade(DBGrid12);
    DBGrid12->setDataSource(dm.AbreItensAutoNotificacao(codigo, QString()));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid12, 200);
    // Remembered only once the items have been opened, so a failing query does not change it.
    // EditaDados_OpItemAiNf writes this code into each new item.
    codAiNfItens_ = codigo;
    for (int i = 0; i < LabelsAiNf.size(); ++i) LabelsAiNf.at(i)->setText(text::TextoParaJanela(valores.value(i)));
    // Copied from the labels of the notices page, so MostraAiNfAf must have filled those first.
    // Both lists use the same three captions in the same order.
    for (int i = 0; i < LabelsAcaoItens.size(); ++i)
        LabelsAcaoItens.at(i)->setText(text::TextoParaJanela(LabelsAcaoAiNf.at(i)->text()));

    // The totals in cents: a new debit of 0 or none counts the debit.
    qint64 total = 0, novo = 0;
    fb::Query* q = DBGrid12->DataSet();
    for (q->First(); !q->Eof(); q->Next()) {
        const fb::Query& item = *q;
        // Rescaling to two decimals makes the stored integer a count of cents: 1234.56 becomes
        // 123456. Summing integers avoids the rounding drift of adding doubles.
        const qint64 debito = item.FieldByName(QStringLiteral("VALOR_DEBITO")).AsDecimal().rescaled(-2).value;
        const qint64 novoDebito = item.FieldByName(QStringLiteral("NOVOVALOR_DEBITO")).AsDecimal().rescaled(-2).value;
        total += debito;
        // Two items, one of 100.00 with a new debit of 80.00 and one of 50.00 with none, give
        // total 15000 and novo 8000 + 5000 = 13000, shown as 150.00 and 130.00.
        novo += novoDebito != 0 ? novoDebito : debito;
    }
    // The loop moved the cursor of the grid's own query past the end; this brings it back, so that
    // a row is current again for alter, delete and view.
    q->First();
    // The change to double happens only here, for display, after the exact sums are done.
    LabelTotalAiNf->setText(Rotinasgerais::FormataValor(double(total) / 100.0));
    LabelNovoTotalAiNf->setText(Rotinasgerais::FormataValor(double(novo) / 100.0));
    PageControlTab5->setActivePage(TabSheet5_2);
}

void TFrAcoesFiscais::BitBtn30Click() {
    // Only the items query is released; the notices grid keeps its own, so the list is shown again
    // without a new query.
    Modulo().LiberaGrade(DBGrid12);
    PageControlTab5->setActivePage(TabSheet5_1);
}

void TFrAcoesFiscais::EditaDados_OpItemAiNf() {
    if (!AbrePainel(OpItemAiNf, GroupBox6, acoesfiscais::CaixasItemAiNf(), EditsItemAiNf, DBGrid12, BitBtn31,
                    codItemAiNfPainel_))
        return;
    // Comes after AbrePainel has emptied the boxes, and uses the notice whose items are listed,
    // not whatever row DBGrid10 stands on.
    if (OpItemAiNf == 1) PoeTexto(CaixaItemAiNf("COD_AI_NF"), codAiNfItens_);
    if (OpItemAiNf == 1 || OpItemAiNf == 2) CaixaItemAiNf("ORDEM")->setFocus();
}

void TFrAcoesFiscais::Button38Click() {
    // As with the notices, the operation is set first because EditaDados_OpItemAiNf reads it. The
    // label handed to Operacao matters later too: its text becomes part of the question in
    // BitBtn31Click.
    OpItemAiNf = 1;
    Operacao(BitBtn31, LabelOpItemAiNf, 1);
    EditaDados_OpItemAiNf();
}
void TFrAcoesFiscais::Button39Click() {
    OpItemAiNf = 2;
    Operacao(BitBtn31, LabelOpItemAiNf, 2);
    EditaDados_OpItemAiNf();
}
void TFrAcoesFiscais::Button40Click() {
    OpItemAiNf = 3;
    Operacao(BitBtn31, LabelOpItemAiNf, 3);
    EditaDados_OpItemAiNf();
}
void TFrAcoesFiscais::Button41Click() {
    OpItemAiNf = 4;
    Operacao(BitBtn31, LabelOpItemAiNf, 4);
    EditaDados_OpItemAiNf();
}

void TFrAcoesFiscais::BitBtn32Click() { GroupBox6->hide(); }

// Differs from the notice save in two ways: it asks for confirmation, and it refreshes through
// ConsultaItensAiNf, which recalculates both totals.
void TFrAcoesFiscais::BitBtn31Click() {
    const int op = OpItemAiNf;
    if (op == 4) return;
    // The check comes before the question, so the user is not asked to confirm values that would
    // be turned down.
    if ((op == 1 || op == 2) && !Confere(acoesfiscais::CaixasItemAiNf(), EditsItemAiNf)) return;
    if (!Rotinasgerais::Pergunta(QStringLiteral("você está propondo uma ") + LabelOpItemAiNf->text() +
                                 QStringLiteral(". Confirma esta operação"))) {
        // Answering no closes the panel without writing, just as BitBtn32Click does; a failed
        // check above leaves it open for correction.
        GroupBox6->hide();
        return;
    }
    try {
        if (MontaGravacao(op, kItensAiNf, acoesfiscais::CaixasItemAiNf(), EditsItemAiNf, codItemAiNfPainel_,
                          &Tdmarquivosapl::MotivoNaoExcluirAiNfItem, 33, {}))
            Modulo().EnviaComandoDb(ListaSql);
    } catch (const std::exception& e) {
        throw Erro(QStringLiteral("ERRO ROTINA FrAcoesFiscais::BitBtn31Click: ") + consulta::TextoDoErro(e));
    }
    // Reopening the list puts the cursor on the first item, not on the one just saved. The panel
    // is hidden last, so an error while reopening leaves it visible although the write has already
    // been sent.
    ConsultaItensAiNf(QString());
    GroupBox6->hide();
}
