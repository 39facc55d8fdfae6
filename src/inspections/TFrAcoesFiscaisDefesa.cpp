// The defence of a notice: the contestations of its items, its preliminaries
// and conclusions, the title, introduction and closing texts of the fiscal
// information and the fiscal-information file built from all of them.
//
// The panels are driven by their tables of boxes: what was typed is checked
// before the write (ORDEM a whole number, both texts required, amounts by the
// strict check), and alter and delete act on the row loaded into the panel.
// The file is gathered whole and written aside, then put in place, so a
// failure while reading its rows leaves no file that reads as complete.

#include "inspections/TFrAcoesFiscais.h"
#include "common/JanelaSobDemanda.h"
#include "inspections/TFrAcoesFiscaisControles.h"

#include "common/IniAplicacao.h"
#include "common/ProtegeJanela.h"
#include "common/Rotinasgerais.h"
#include "db/application/Triagemdmdbapl.h"
#include "common/QueryPool.h"
#include "db/query/Tdmarquivosapl.h"
#include "fb/Query.h"
#include "records/TInfUsuario.h"
#include "registers/TFrCadastrosApl.h"
#include "ui/CaixaEditavel.h"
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
#include "text/EscritorArquivo.h"

using acoesfiscais::Caixa;
using acoesfiscais::Literal;
using janela::Protege;
using Rotinasgerais::Erro;

using namespace acoesfiscais::controles;

namespace acoesfiscais {

// This one table drives the building of the panel, the check before the save, the write and the
// search of a box by column. Box i here belongs to edit i of EditsDefesaItem, so entries may be
// added or moved as long as the edits are built from the same table. Being static, it can be
// returned by reference and lives until the program ends.
const QList<Caixa>& CaixasDefesaItem() {
    static const QList<Caixa> caixas = {
        {"Edit37", "CODIGO", "CÓDIGO:", false, false, Literal::Chave, 0},
        {"Edit38", "COD_ITEM", "CÓDIGO ITEM AI/NF:", false, false, Literal::Inteiro, 0},
        {"Edit39", "ORDEM", "ORDEM:", true, false, Literal::InteiroObrigatorio, 0},
        {"Edit40", "TEXTO_CONTESTA", " CONTESTAÇÃO ", true, true, Literal::TextoObrigatorio, 5000},
        {"Edit41", "VALOR_CONTESTA", "VALOR CONTESTADO", true, false, Literal::Valor, 0},
        {"Edit42", "TEXTO_INFORMA", " INFORMAÇÃO ", true, true, Literal::TextoObrigatorio, 5000},
        {"Edit43", "VALOR_ACEITO", "VALOR ACEITO", true, false, Literal::Valor, 0},
        {"Edit44", "NOVOVALOR_DEBITO", "NOVO VALOR DO DÉBITO DESTE ÍTEM:", true, false, Literal::Valor, 0},
        {"Edit45", "CONTROLE", "CONTROLE", false, false, Literal::Inteiro, 0},
    };
    return caixas;
}

// Shared by the preliminaries and the conclusions, whose tables have the same columns. It differs
// from the item table in its parent key, COD_AI_NF instead of COD_ITEM. Two panels are built from
// it, so a box has to be looked up in the edits of the right panel, EditsPrelim or EditsConclui.
const QList<Caixa>& CaixasDefesa() {
    static const QList<Caixa> caixas = {
        {"EditDefCodigo", "CODIGO", "CÓDIGO:", false, false, Literal::Chave, 0},
        {"EditDefCodAiNf", "COD_AI_NF", "CÓDIGO AI/NF:", false, false, Literal::Inteiro, 0},
        {"EditDefOrdem", "ORDEM", "ORDEM:", true, false, Literal::InteiroObrigatorio, 0},
        {"EditDefContesta", "TEXTO_CONTESTA", " CONTESTAÇÃO ", true, true, Literal::TextoObrigatorio, 5000},
        {"EditDefValorContesta", "VALOR_CONTESTA", "VALOR CONTESTADO", true, false, Literal::Valor, 0},
        {"EditDefInforma", "TEXTO_INFORMA", " INFORMAÇÃO ", true, true, Literal::TextoObrigatorio, 5000},
        {"EditDefValorAceito", "VALOR_ACEITO", "VALOR ACEITO", true, false, Literal::Valor, 0},
        {"EditDefNovoValor", "NOVOVALOR_DEBITO", "NOVO VALOR DO DÉBITO DESTE ÍTEM:", true, false, Literal::Valor, 0},
        {"EditDefControle", "CONTROLE", "CONTROLE", false, false, Literal::Inteiro, 0},
    };
    return caixas;
}

// Ends a memo's text with a line break without doubling one already there: "abc" becomes "abc"
// plus a break, and a text that ends in a break is unchanged. An empty memo stays empty, so it
// adds no line of its own. It is unrelated to ui::TextoInteiro, which MemoPreenchido calls on the
// widget.
QString TextoInteiro(const QString& memo) {
    if (memo.isEmpty()) return QString();
    return memo.endsWith(QLatin1Char('\n')) ? memo : memo + QLatin1Char('\n');
}

// Builds the opening block as text whose lines end in a line break, because BitBtn37Click later
// splits the whole on that character. Empty fields are not skipped: their captions are written
// with nothing after them.
QString CabecalhoInformacaoFiscal(const CabecalhoInformacao& c, const QString& titulo, const QString& introducao) {
    QString t;
    t += c.administracao + QStringLiteral(" - PROCESSO ") + c.tipo + QStringLiteral("\n\n");
    t += c.tipo + QStringLiteral(" NÚMERO ") + c.numero + QStringLiteral("\n\n");
    t += QStringLiteral("AUTUANTE: ") + c.autuante + QStringLiteral("\nCADASTRO: ") + c.funcao + QStringLiteral(" - ") +
         c.cadastro + QStringLiteral("\n\n");
    t += QStringLiteral("AUTUADO: ") + c.autuado + QStringLiteral("\nINSCRIÇÃO ESTADUAL: ") + c.inscricao +
         QStringLiteral("\nCNPJ: ") + c.cnpj + QStringLiteral("\n\n");
    // The break in front adds to the blank line already left after the CNPJ, so two blank lines
    // come before the title. An empty title leaves just the two breaks written here.
    t += QStringLiteral("\n") + TextoInteiro(titulo) + QStringLiteral("\n");
    t += QStringLiteral("\n") + TextoInteiro(introducao) + QStringLiteral("\n");
    return t;
}

namespace {

// A preliminary or a final allegation under its heading.
QString LinhasAlegacao(const QString& rotulo, const LinhaDefesa& l) {
    QString t = rotulo + l.ordem + QStringLiteral("):\n");
    t += QStringLiteral("    ") + l.textoContesta;
    // An empty amount drops its whole phrase, so the sentence ends after the text. With the text
    // "X" and the amount "100,00" the line is "    X, no valor de 100,00". The test is on the text
    // and not on the number, so an amount that reads "0" is still written.
    if (!l.valorContesta.isEmpty()) t += QStringLiteral(", no valor de ") + l.valorContesta;
    t += QStringLiteral("\n");
    t += QStringLiteral("    ") + l.textoInforma;
    if (!l.valorAceito.isEmpty()) t += QStringLiteral(", no valor de ") + l.valorAceito;
    if (!l.novoValor.isEmpty()) t += QStringLiteral(", passando o valor do débito a ser ") + l.novoValor;
    t += QStringLiteral("\n\n");
    return t;
}

}  // namespace

// Without rows the heading is left out too, so the file shows no empty section. The rows are
// written in the order received, which is that of the query behind them.
QString SecaoPreliminares(const QString& titulo, const QList<LinhaDefesa>& linhas) {
    if (linhas.isEmpty()) return QString();
    QString t = QStringLiteral("\n\n") + TextoInteiro(titulo) + QStringLiteral("\n\n");
    for (const LinhaDefesa& l : linhas) t += LinhasAlegacao(QStringLiteral("Contestação preliminar "), l);
    return t;
}

// Each item gets its heading and its infraction once, followed by its contestations. As with the
// other sections, no items means no heading.
QString SecaoItens(const QString& titulo, const QList<ItemDefesa>& itens) {
    if (itens.isEmpty()) return QString();
    QString t = QStringLiteral("\n\n") + TextoInteiro(titulo) + QStringLiteral("\n\n");
    for (const ItemDefesa& i : itens) {
        t += QStringLiteral("ITEM ") + i.ordem + QStringLiteral(" (") + i.codigoNaSefaz + QStringLiteral("):\n");
        t += QStringLiteral("    Infração: ") + i.texto + QStringLiteral(" no valor de ") + i.valorDebito +
             QStringLiteral("\n");
        // An item nobody contested says so in a fixed sentence, so the reader can tell it from an
        // item left out.
        if (i.contestacoes.isEmpty()) {
            t += QStringLiteral("    Contestação: Ítem não contestado pelo contribuinte\n\n");
            continue;
        }
        // Each contestation writes its own pair of contestation and information and ends with a
        // blank line, so an item with two contestations has two pairs under a single heading. The
        // three amounts are optional, each with its own phrase.
        for (const LinhaDefesa& c : i.contestacoes) {
            t += QStringLiteral("    Contestação: ") + c.textoContesta;
            if (!c.valorContesta.isEmpty()) t += QStringLiteral(" contestando o valor de ") + c.valorContesta;
            t += QStringLiteral("\n");
            t += QStringLiteral("    Informação: ") + c.textoInforma;
            if (!c.valorAceito.isEmpty())
                t += QStringLiteral(", concordando com a redução no valor do débito em ") + c.valorAceito;
            if (!c.novoValor.isEmpty()) t += QStringLiteral(", passando o débito a ser de  ") + c.novoValor;
            t += QStringLiteral("\n\n");
        }
    }
    return t;
}

// Uses the same row layout as the preliminaries, under another label, and gives an empty text when
// there are no rows.
QString SecaoConclusoes(const QList<LinhaDefesa>& linhas) {
    if (linhas.isEmpty()) return QString();
    // The heading is fixed; the "FINAIS" memo is not read.
    QString t = QStringLiteral("\n\nALEGAÇÕES FINAIS DO CONTRIBUINTE\n\n");
    for (const LinhaDefesa& l : linhas) t += LinhasAlegacao(QStringLiteral("Alegação final "), l);
    return t;
}

// For the closing "abc" the file's text ends in "abc" and two line breaks. Once BitBtn37Click has
// split it and removed the last empty piece, one blank line is left at the end of the file.
QString FechamentoInformacaoFiscal(const QString& fechamento) {
    return QStringLiteral("\n") + TextoInteiro(fechamento) + QStringLiteral("\n");
}

// Falls back to the fixed name when there is no settings object, when the key is absent (the
// default read is empty) and when its value is only blanks, since it is trimmed before the test.
QString NomeAdministracao() {
    const QString padrao = QStringLiteral("SECRETARIA DA FAZENDA");
    if (!IniAplicacao) return padrao;
    const QString nome =
        IniAplicacao->ReadString(QStringLiteral("PARAMETROS"), QStringLiteral("NOME_ADMINISTRACAO"), QString()).trimmed();
    return nome.isEmpty() ? padrao : nome;
}

}  // namespace acoesfiscais

namespace {

// Besides naming the table to write, this constant is what SalvaDefesa compares with to pick the
// item's boxes; any other table name gets the shared boxes of CaixasDefesa.
const QString kDefesaItem = QStringLiteral("AA0422_DEFESA_ITEM");
const QString kDefesaPrelim = QStringLiteral("AA0420_DEFESA_PRELIM");
const QString kDefesaConclui = QStringLiteral("AA0424_DEFESA_CONCLUI");
const QString kVazia = QStringLiteral("tabela vazia ou nenhum registro selecionado");




QString Campo(const fb::Query& q, const char* coluna) { return q.FieldByName(QLatin1String(coluna)).AsString(); }


// The order of these seven captions is relied on elsewhere: CopiaTextos fills the labels by
// position from LabelsAiNf, and BitBtn37Click reads that list by index, with the type at 2, the
// number at 3 and the CNPJ at 6. Moving a caption here alone would put values under the wrong
// names.
QList<QLabel*> CabecalhoAiNf(QWidget* pai, QBoxLayout* l, const QString& prefixo) {
    return Valores(pai, l, QStringLiteral(" DADOS DO AUTO/NOTIFICAÇÃO "),
                   {QStringLiteral("CODIGO:"), QStringLiteral("DATA:"), QStringLiteral("TIPO:"),
                    QStringLiteral("NÚMERO:"), QStringLiteral("CONTRIBUINTE:"), QStringLiteral("INSCRIÇÃO:"),
                    QStringLiteral("CNPJ:")},
                   prefixo, true);
}

// Copies label by label up to the shorter of the two lists; labels beyond that keep the text they
// had.
void CopiaTextos(const QList<QLabel*>& de, const QList<QLabel*>& para) {
    for (int i = 0; i < para.size() && i < de.size(); ++i) para.at(i)->setText(text::TextoParaJanela(de.at(i)->text()));
}



// Finds the edit by the column its box is tied to, since both lists share one index. The answer is
// null for a column the table lacks, and also while the edits are not built yet, because value(i)
// gives null past the end. Callers that set the focus use it directly, so the name they pass has
// to be in the table.
QWidget* CaixaDaColuna(const QList<Caixa>& caixas, const QList<QWidget*>& edits, const char* coluna) {
    for (int i = 0; i < caixas.size(); ++i)
        if (qstrcmp(caixas.at(i).coluna, coluna) == 0) return edits.value(i);
    return nullptr;
}

// A memo under its caption panel, with its design text.
QPlainTextEdit* Memo(QWidget* pagina, QVBoxLayout* l, const char* nome, const QString& painel, const QString& texto) {
    l->addWidget(Titulo(pagina, painel));
    auto* m = new QPlainTextEdit(texto, pagina);
    m->setObjectName(QLatin1String(nome));
    // Memos on the same page all have a stretch of 1, so they share the free height equally.
    l->addWidget(m, 1);
    return m;
}

// The values are placed by position, so this order has to follow the fields of LinhaDefesa; two
// texts swapped here would still compile and print in each other's place. It works for the three
// defence tables because these six columns exist in each of them.
acoesfiscais::LinhaDefesa LinhaDaDefesa(const fb::Query& q) {
    return {Campo(q, "ORDEM"),         Campo(q, "TEXTO_CONTESTA"), Campo(q, "VALOR_CONTESTA"),
            Campo(q, "TEXTO_INFORMA"), Campo(q, "VALOR_ACEITO"),   Campo(q, "NOVOVALOR_DEBITO")};
}

// Every row a pooled query gives, the pair given back on every path.
QList<acoesfiscais::LinhaDefesa> LinhasDaConsulta(ui::DataSource* fonte) {
    consulta::ParEmprestado par(fonte);
    QList<acoesfiscais::LinhaDefesa> r;
    fb::Query* q = par.q();
    // Without a query the result is an empty list, which the section builders turn into no
    // section.
    if (!q) return r;
    for (q->First(); !q->Eof(); q->Next()) r << LinhaDaDefesa(*q);
    return r;
}

}  // namespace

// This lookup and the two after it each join a box table with the edits of their own panel. Until
// Painel has filled those edits they return null.
QWidget* TFrAcoesFiscais::CaixaDefesaItem(const char* coluna) const {
    return CaixaDaColuna(acoesfiscais::CaixasDefesaItem(), EditsDefesaItem, coluna);
}
QWidget* TFrAcoesFiscais::CaixaPrelim(const char* coluna) const {
    return CaixaDaColuna(acoesfiscais::CaixasDefesa(), EditsPrelim, coluna);
}
QWidget* TFrAcoesFiscais::CaixaConclui(const char* coluna) const {
    return CaixaDaColuna(acoesfiscais::CaixasDefesa(), EditsConclui, coluna);
}

// ================================================================== pages

void TFrAcoesFiscais::ConstroiDefesa() {
    // The items page's buttons of the defence, in the order they were laid
    // out there: live from here on.
    QPushButton** botoesItens[] = {&Button46, &Button47, &Button56, &Button58, &Button57, &Button45};
    // Runs parallel to botoesItens: entry i names the button whose pointer is stored through entry
    // i there, and both follow the order of the buttons on the items page. A change to one list
    // needs the same change in the other.
    const char* nomesItens[] = {"Button46", "Button47", "Button56", "Button58", "Button57", "Button45"};
    // The loop walks a copy because it removes buttons from the member list as it goes. On the
    // member itself, removing the first button would move the second to position 0, and i = 1
    // would then skip it.
    const QList<QPushButton*> outros = BotoesItemAiNfOutros;
    // With fewer than six buttons available, the remaining pointers keep the value they had, which
    // is why the connection loop at the end tests each button for null.
    for (int i = 0; i < 6 && i < outros.size(); ++i) {
        QPushButton* b = outros.at(i);
        // These buttons were created elsewhere and are taken over here: enabled, without their old
        // tooltip, under their own names and out of the list of the others.
        b->setEnabled(true);
        b->setToolTip(QString());
        b->setObjectName(QLatin1String(nomesItens[i]));
        *botoesItens[i] = b;
        BotoesItemAiNfOutros.removeAll(b);
    }
    // The hint goes right above the grid. If the page's layout is not a vertical box the cast
    // gives null and no hint is added; if the grid is not in the layout, indexOf gives -1 and Qt
    // appends the label at the end.
    if (auto* l = qobject_cast<QVBoxLayout*>(TabSheet5_2->layout()))
        l->insertWidget(l->indexOf(DBGrid12),
                        new QLabel(QStringLiteral("Duplo clique na linha abaixo para ver CONTESTAÇÕES ao ítem "
                                                  "correspondente"),
                                   TabSheet5_2));

    // Contestations of one item.
    {
        auto* l = new QVBoxLayout(TabSheet5_3);
        l->addWidget(Titulo(TabSheet5_3, QStringLiteral("CONTESTAÇÕES AO ÍTENS DO AUTO/NOTIFICAÇÃO")));
        auto* dados = new QHBoxLayout;
        LabelsAiNfContesta = CabecalhoAiNf(TabSheet5_3, dados, QStringLiteral("LabelAiNfContesta"));
        // ConsultaContestaItemAiNf fills these five labels by position, so its list of values has
        // to keep the order of these captions. The last one shows the item's TEXTO column.
        LabelsItemContesta = Valores(TabSheet5_3, dados, QStringLiteral(" DADOS DO ÍTEM DO AUTO/NOTIFICAÇÃO "),
                                     {QStringLiteral("CODIGO:"), QStringLiteral("ORDEM:"),
                                      QStringLiteral("CODIGO NA SEFAZ:"), QStringLiteral("VALOR DO DÉBITO:"),
                                      QStringLiteral("HISTÓRICO:")},
                                     QStringLiteral("LabelItemContesta"), true);
        l->addLayout(dados);
        auto* botoes = new QHBoxLayout;
        BitBtn33 = Botao(TabSheet5_3, "BitBtn33", QStringLiteral("&Retorna"));
        Button37 = Botao(TabSheet5_3, "Button37", QStringLiteral("&Adiciona"));
        Button42 = Botao(TabSheet5_3, "Button42", QStringLiteral("Altera"));
        Button43 = Botao(TabSheet5_3, "Button43", QStringLiteral("Exclui"));
        Button44 = Botao(TabSheet5_3, "Button44", QStringLiteral("Ver"));
        // The typed new debit is not carried to the item: the button has no
        // action.
        ButtonAtualizaDebito = Botao(TabSheet5_3, "ButtonAtualizaDebito", QStringLiteral("Atualiza Vlr.do Debito"));
        ButtonAtualizaDebito->setEnabled(false);
        for (QPushButton* b : {BitBtn33, Button37, Button42, Button43, Button44, ButtonAtualizaDebito})
            botoes->addWidget(b);
        botoes->addStretch(1);
        l->addLayout(botoes);
        // Painel creates the caption, the edits and the two buttons and hands them back through
        // its reference parameters. It has to run before the connection table at the end copies
        // BitBtn34 and BitBtn35. The panel starts hidden.
        GroupBoxDefesaItem = Painel(TabSheet5_3, "GroupBoxDefesaItem", LabelOpDefesaItem, EditsDefesaItem,
                                    acoesfiscais::CaixasDefesaItem(), BitBtn34, BitBtn35, "BitBtn34", "BitBtn35");
        l->addWidget(GroupBoxDefesaItem);
        DBGrid13 = new ui::DBGrid(TabSheet5_3);
        DBGrid13->setObjectName(QStringLiteral("DBGrid13"));
        l->addWidget(DBGrid13, 1);
    }
    // Rows of the fiscal information.
    {
        auto* l = new QVBoxLayout(TabSheet5_4);
        l->addWidget(Titulo(TabSheet5_4, QStringLiteral("DADOS PARA INFORMAÇÃO FISCAL")));
        LabelsAiNfInformacao = CabecalhoAiNf(TabSheet5_4, l, QStringLiteral("LabelAiNfInformacao"));
        auto* botoes = new QHBoxLayout;
        BitBtn36 = Botao(TabSheet5_4, "BitBtn36", QStringLiteral("&Retorna"));
        BitBtn37 = Botao(TabSheet5_4, "BitBtn37", QStringLiteral("EXPORTA TXT"));
        botoes->addWidget(BitBtn36);
        botoes->addWidget(BitBtn37);
        botoes->addStretch(1);
        l->addLayout(botoes);
        DBGrid14 = new ui::DBGrid(TabSheet5_4);
        DBGrid14->setObjectName(QStringLiteral("DBGrid14"));
        l->addWidget(DBGrid14, 1);
    }
    // Preliminaries and conclusions: one family.
    struct Lista {
        // Describes one page by the addresses of the members that will hold its widgets. Those
        // members are not set yet when the table is written, so the loop below stores through the
        // pointers instead of copying their values.
        QWidget* pagina;
        const char* titulo;
        QList<QLabel*>* cabecalho;
        const char* prefixo;
        QPushButton** botoes[5];
        const char* nomes[5];
        QGroupBox** painel;
        const char* nomePainel;
        QLabel** operacao;
        QList<QWidget*>* edits;
        QPushButton** salva;
        QPushButton** desiste;
        const char* nomeSalva;
        const char* nomeDesiste;
        ui::DBGrid** grade;
        const char* nomeGrade;
    };
    // Filled by position, so each row must follow the order of the fields above. Within a row, the
    // five buttons have to follow the order of legendas: return, add, alter, delete, view.
    const Lista listas[] = {
        {TabSheet5_5, "PRELIMINARES DA CONTESTAÇÃO AO AUTO ABAIXO", &LabelsAiNfPrelim, "LabelAiNfPrelim",
         {&BitBtn38, &Button48, &Button49, &Button50, &Button51},
         {"BitBtn38", "Button48", "Button49", "Button50", "Button51"}, &GroupBoxPrelim, "GroupBoxPrelim",
         &LabelOpPrelim, &EditsPrelim, &BitBtn39, &BitBtn41, "BitBtn39", "BitBtn41", &DBGrid15, "DBGrid15"},
        {TabSheet5_6, "CONCLUSÕES (PEDIDO) DA CONTESTAÇÃO AO AUTO ABAIXO", &LabelsAiNfConclui, "LabelAiNfConclui",
         {&BitBtn40, &Button52, &Button53, &Button54, &Button55},
         {"BitBtn40", "Button52", "Button53", "Button54", "Button55"}, &GroupBoxConclui, "GroupBoxConclui",
         &LabelOpConclui, &EditsConclui, &BitBtn42, &BitBtn43, "BitBtn42", "BitBtn43", &DBGrid16, "DBGrid16"},
    };
    const QStringList legendas = {QStringLiteral("&Retorna"), QStringLiteral("&Adiciona"), QStringLiteral("Altera"),
                                  QStringLiteral("Exclui"), QStringLiteral("Ver")};
    for (const Lista& d : listas) {
        auto* l = new QVBoxLayout(d.pagina);
        // The titles have accented letters and are decoded as UTF-8; the object names are plain
        // ASCII, for which QLatin1String is enough.
        l->addWidget(Titulo(d.pagina, QString::fromUtf8(d.titulo)));
        *d.cabecalho = CabecalhoAiNf(d.pagina, l, QLatin1String(d.prefixo));
        auto* botoes = new QHBoxLayout;
        // The 5 matches the size of both button arrays and the number of captions; adding a button
        // means changing all of them.
        for (int i = 0; i < 5; ++i) {
            *d.botoes[i] = Botao(d.pagina, d.nomes[i], legendas.at(i));
            botoes->addWidget(*d.botoes[i]);
        }
        botoes->addStretch(1);
        l->addLayout(botoes);
        *d.painel = Painel(d.pagina, d.nomePainel, *d.operacao, *d.edits, acoesfiscais::CaixasDefesa(), *d.salva,
                           *d.desiste, d.nomeSalva, d.nomeDesiste);
        l->addWidget(*d.painel);
        *d.grade = new ui::DBGrid(d.pagina);
        (*d.grade)->setObjectName(QLatin1String(d.nomeGrade));
        l->addWidget(*d.grade, 1);
    }
    // The three text pages.
    struct Textos {
        // Same technique as Lista, for pages that hold only memos and three buttons: return, pick
        // from the register, save to the register.
        QWidget* pagina;
        const char* titulo;
        QPushButton** botoes[3];
        const char* nomes[3];
    };
    const Textos textos[] = {
        {TabSheet5_7, "TÍTULOS DA INFORMAÇÃO FISCAL", {&BitBtn44, &Button59, &Button63},
         {"BitBtn44", "Button59", "Button63"}},
        {TabSheet5_8, "INTRODUÇÃO DA INFORMAÇÃO FISCAL", {&BitBtn45, &Button60, &Button62},
         {"BitBtn45", "Button60", "Button62"}},
        {TabSheet5_9, "FECHAMENTO DA INFORMAÇÃO FISCAL", {&BitBtn46, &Button61, &Button64},
         {"BitBtn46", "Button61", "Button64"}},
    };
    // Keeps the page layouts so that the memos can be added below the buttons once the loop is
    // done. The index follows the rows of textos: 0 titles, 1 introduction, 2 closing.
    QList<QVBoxLayout*> layoutsTextos;
    for (const Textos& t : textos) {
        auto* l = new QVBoxLayout(t.pagina);
        l->addWidget(Titulo(t.pagina, QString::fromUtf8(t.titulo)));
        auto* botoes = new QHBoxLayout;
        const QStringList nomes = {QStringLiteral("&Retorna"), QStringLiteral("CADASTRO"),
                                   QStringLiteral("Salva no Cadastro")};
        for (int i = 0; i < 3; ++i) {
            *t.botoes[i] = Botao(t.pagina, t.nomes[i], nomes.at(i));
            botoes->addWidget(*t.botoes[i]);
        }
        botoes->addStretch(1);
        l->addLayout(botoes);
        layoutsTextos << l;
    }
    // Each memo starts with a default text, which stays until the user types over it or picks
    // another from the register. The export reads whatever the memo holds at that moment, so these
    // texts can end up in the file unchanged.
    Memo3 = Memo(TabSheet5_7, layoutsTextos.at(0), "Memo3", QStringLiteral("TITULO GERAL"),
                 QStringLiteral("INFORMAÇÃO FISCAL"));
    Memo4 = Memo(TabSheet5_7, layoutsTextos.at(0), "Memo4", QStringLiteral("PRELIMINARES"),
                 QStringLiteral("ALEGAÇÕES PRELIMINARES DO CONTRIBUINTE"));
    Memo5 = Memo(TabSheet5_7, layoutsTextos.at(0), "Memo5", QStringLiteral("ÍTENS"),
                 QStringLiteral("CONTESTAÇÕES DOS ÍTENS DO PROCESSO APRESENTADAS PELO CONTRIBUINTE"));
    Memo6 = Memo(TabSheet5_7, layoutsTextos.at(0), "Memo6", QStringLiteral("FINAIS"),
                 QStringLiteral("ALEGAÇÕES FINAIS DO CONTRIBUINTE"));
    Memo7 = Memo(TabSheet5_8, layoutsTextos.at(1), "Memo7", QStringLiteral("INTRODUÇÃO"),
                 QStringLiteral("Considerando que o contribuinte entrou com sua defesa, passo a me manifestar sobre "
                                "ela, na forma abaixo"));
    Memo8 = Memo(TabSheet5_9, layoutsTextos.at(2), "Memo8", QStringLiteral("FECHAMENTO"),
                 QStringLiteral("Ante o exposto, considerando tudo que aqui foi abordado, opinamos pela PROCEDENCIA "
                                "TOTAL da autuação/notificação"));

    // Built last, because it copies the button pointers: a button assigned after this point would
    // be connected through its old value.
    const QList<std::pair<QPushButton*, void (TFrAcoesFiscais::*)()>> acoes = {
        {Button45, &TFrAcoesFiscais::Button45Click}, {Button46, &TFrAcoesFiscais::Button46Click},
        {Button47, &TFrAcoesFiscais::Button47Click}, {Button56, &TFrAcoesFiscais::Button56Click},
        {Button57, &TFrAcoesFiscais::Button57Click}, {Button58, &TFrAcoesFiscais::Button58Click},
        {BitBtn33, &TFrAcoesFiscais::BitBtn33Click}, {Button37, &TFrAcoesFiscais::Button37Click},
        {Button42, &TFrAcoesFiscais::Button42Click}, {Button43, &TFrAcoesFiscais::Button43Click},
        {Button44, &TFrAcoesFiscais::Button44Click}, {BitBtn34, &TFrAcoesFiscais::BitBtn34Click},
        {BitBtn35, &TFrAcoesFiscais::BitBtn35Click}, {BitBtn36, &TFrAcoesFiscais::BitBtn36Click},
        {BitBtn37, &TFrAcoesFiscais::BitBtn37Click}, {BitBtn38, &TFrAcoesFiscais::BitBtn38Click},
        {Button48, &TFrAcoesFiscais::Button48Click}, {Button49, &TFrAcoesFiscais::Button49Click},
        {Button50, &TFrAcoesFiscais::Button50Click}, {Button51, &TFrAcoesFiscais::Button51Click},
        {BitBtn39, &TFrAcoesFiscais::BitBtn39Click}, {BitBtn41, &TFrAcoesFiscais::BitBtn41Click},
        {BitBtn40, &TFrAcoesFiscais::BitBtn40Click}, {Button52, &TFrAcoesFiscais::Button52Click},
        {Button53, &TFrAcoesFiscais::Button53Click}, {Button54, &TFrAcoesFiscais::Button54Click},
        {Button55, &TFrAcoesFiscais::Button55Click}, {BitBtn42, &TFrAcoesFiscais::BitBtn42Click},
        {BitBtn43, &TFrAcoesFiscais::BitBtn43Click}, {BitBtn44, &TFrAcoesFiscais::BitBtn44Click},
        {BitBtn45, &TFrAcoesFiscais::BitBtn45Click}, {BitBtn46, &TFrAcoesFiscais::BitBtn46Click},
        {Button59, &TFrAcoesFiscais::Button59Click}, {Button60, &TFrAcoesFiscais::Button60Click},
        {Button61, &TFrAcoesFiscais::Button61Click}, {Button62, &TFrAcoesFiscais::Button62Click},
        {Button63, &TFrAcoesFiscais::Button63Click}, {Button64, &TFrAcoesFiscais::Button64Click},
    };
    // A null button is skipped; that can happen to the six taken over from the items page when
    // fewer were there.
    for (const auto& [b, m] : acoes)
        if (b) connect(b, &QPushButton::clicked, this, [this, m = m] { Protege([this, m] { (this->*m)(); }); });
    connect(DBGrid12, &QAbstractItemView::doubleClicked, this, [this] { Protege([this] { DBGrid12DblClick(); }); });
}

// ====================================================== item contestations

void TFrAcoesFiscais::DBGrid12DblClick() {
    // A double click names the grid's item; an empty items list names none
    // and the query refuses the empty code.
    codItemContesta_.clear();
    ConsultaContestaItemAiNf(QString());
}

// Runs on a double click and, passed as a member pointer to SalvaDefesa, after a save. It must
// therefore keep the signature of the two other reload routines.
void TFrAcoesFiscais::ConsultaContestaItemAiNf(const QString& ordem) {
    // The item of a double click, or the item already shown when the list is
    // read again after a write.
    const fb::Query* item = LinhaAtual(DBGrid12);
    // A current row in the items grid comes first. The remembered code serves when that grid has
    // none; after a double click it has just been cleared, so it is empty then.
    const QString codigo = item ? Campo(*item, "CODIGO") : codItemContesta_;
    Tdmarquivosapl& dm = Modulo();
    // The new query is opened before the old one is released. If opening throws, the grid still
    // has its former rows and the page does not change.
    ui::DataSource* fonte = dm.AbreContestaDetItemAiNf(codigo, ordem);
    dm.LiberaGrade(DBGrid13);
    DBGrid13->setDataSource(fonte);
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid13, 200);
    // Without a current item the labels are left alone, so they still describe the item whose code
    // is being read again.
    if (item) {
        // Same order as the captions given to LabelsItemContesta; a label beyond the end of this
        // list would get an empty text.
        const QStringList valores = {Campo(*item, "CODIGO"), Campo(*item, "ORDEM"), Campo(*item, "CODIGO_NA_SEFAZ"),
                                     Campo(*item, "VALOR_DEBITO"), Campo(*item, "TEXTO")};
        for (int i = 0; i < LabelsItemContesta.size(); ++i)
            LabelsItemContesta.at(i)->setText(text::TextoParaJanela(valores.value(i)));
    }
    // Kept once the query has opened. The panel uses it as the parent code of a new contestation,
    // and a later reload uses it when no item is current.
    codItemContesta_ = codigo;
    CopiaTextos(LabelsAiNf, LabelsAiNfContesta);
    PageControlTab5->setActivePage(TabSheet5_3);
}

// The panel is hidden as well, so that the next item opened does not show the boxes of the last
// one. The items grid keeps its query.
void TFrAcoesFiscais::BitBtn33Click() {
    GroupBoxDefesaItem->hide();
    Modulo().LiberaGrade(DBGrid13);
    PageControlTab5->setActivePage(TabSheet5_2);
}

// When AbrePainel refuses, nothing is filled in and the focus does not move. For delete and view
// the panel opens without the focus going to a box.
void TFrAcoesFiscais::EditaDados_OpDefesaItemAiNf() {
    if (!AbrePainel(OpDefesaItemAiNf, GroupBoxDefesaItem, acoesfiscais::CaixasDefesaItem(), EditsDefesaItem, DBGrid13,
                    BitBtn34, codDefesaItemPainel_))
        return;
    // A new row has to belong to the item on screen, so its parent code comes from there and not
    // from the user.
    if (OpDefesaItemAiNf == 1) PoeTexto(CaixaDefesaItem("COD_ITEM"), codItemContesta_);
    if (OpDefesaItemAiNf == 1 || OpDefesaItemAiNf == 2) CaixaDefesaItem("ORDEM")->setFocus();
}

// The four buttons follow one pattern. The operation is stored first because
// EditaDados_OpDefesaItemAiNf and later the save both read it, and the caption is set because the
// confirmation question quotes it.
void TFrAcoesFiscais::Button37Click() {
    OpDefesaItemAiNf = 1;
    Operacao(BitBtn34, LabelOpDefesaItem, 1);
    EditaDados_OpDefesaItemAiNf();
}
void TFrAcoesFiscais::Button42Click() {
    OpDefesaItemAiNf = 2;
    Operacao(BitBtn34, LabelOpDefesaItem, 2);
    EditaDados_OpDefesaItemAiNf();
}
void TFrAcoesFiscais::Button43Click() {
    OpDefesaItemAiNf = 3;
    Operacao(BitBtn34, LabelOpDefesaItem, 3);
    EditaDados_OpDefesaItemAiNf();
}
// Viewing opens the same panel, but SalvaDefesa returns at once for operation 4, so its button
// writes nothing.
void TFrAcoesFiscais::Button44Click() {
    OpDefesaItemAiNf = 4;
    Operacao(BitBtn34, LabelOpDefesaItem, 4);
    EditaDados_OpDefesaItemAiNf();
}

// Gives up by hiding the panel; what was typed is not written.
void TFrAcoesFiscais::BitBtn35Click() { GroupBoxDefesaItem->hide(); }

// The code passed is the one remembered when the panel was opened, not that of the grid's current
// row, so moving through the grid with the panel open does not change which row is altered or
// deleted.
void TFrAcoesFiscais::BitBtn34Click() {
    SalvaDefesa(OpDefesaItemAiNf, kDefesaItem, GroupBoxDefesaItem, LabelOpDefesaItem, EditsDefesaItem,
                codDefesaItemPainel_, &Tdmarquivosapl::MotivoNaoExcluirDefesaItem,
                "ERRO ROTINA FrAcoesFiscais::BitBtn34: ", &TFrAcoesFiscais::ConsultaContestaItemAiNf);
}

// The save of the three defence panels. The list is read again after a
// write and after a refused delete, not after a failure.
void TFrAcoesFiscais::SalvaDefesa(int op, const QString& tabela, QGroupBox* painel, QLabel* operacao,
                                  const QList<QWidget*>& edits, const QString& codigo,
                                  int (Tdmarquivosapl::*guarda)(const QString&), const char* prefixo,
                                  void (TFrAcoesFiscais::*consulta)(const QString&)) {
    // Lets through add, alter and delete. A view (4), or no operation chosen, ends here without a
    // question.
    if (op < 1 || op > 3) return;
    const QList<Caixa>& caixas = tabela == kDefesaItem ? acoesfiscais::CaixasDefesaItem() : acoesfiscais::CaixasDefesa();
    // The boxes are checked for add and alter, before the user is asked to confirm. A delete skips
    // the check, since it needs the row's code and not the typed values.
    if ((op == 1 || op == 2) && !Confere(caixas, edits)) return;
    // The question quotes the panel's caption: for an alter it is "você está propondo uma ALTERA
    // DADOS. Confirma esta operação". Answering no closes the panel and writes nothing.
    if (!Rotinasgerais::Pergunta(QStringLiteral("você está propondo uma ") + operacao->text() +
                                 QStringLiteral(". Confirma esta operação"))) {
        painel->hide();
        return;
    }
    try {
        // ListaSql is sent only if MontaGravacao answers true. When it answers false, as for a
        // refused delete, the code goes on to read the list again and hide the panel.
        if (MontaGravacao(op, tabela, caixas, edits, codigo, guarda, 33, {})) Modulo().EnviaComandoDb(ListaSql);
    } catch (const std::exception& e) {
        // The error goes up with the name of the button's routine in front. Because it leaves
        // here, the panel stays open and the user keeps what was typed.
        throw Erro(QLatin1String(prefixo) + consulta::TextoDoErro(e));
    }
    (this->*consulta)(QString());
    // Comes after the reload, so the panel is still open if reading the list throws.
    painel->hide();
}

// ======================================================= fiscal information

void TFrAcoesFiscais::Button45Click() { ConsultaInformacaoFiscal(QString()); }

// Lists the rows of the notice whose items are open, codAiNfItens_. As on the other defence pages,
// the new query opens before the old one is released, so an error leaves the grid as it was.
void TFrAcoesFiscais::ConsultaInformacaoFiscal(const QString& ordem) {
    Tdmarquivosapl& dm = Modulo();
    ui::DataSource* fonte = dm.CsInformacaoFiscal(codAiNfItens_, ordem);
    dm.LiberaGrade(DBGrid14);
    DBGrid14->setDataSource(fonte);
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid14, 200);
    CopiaTextos(LabelsAiNf, LabelsAiNfInformacao);
    PageControlTab5->setActivePage(TabSheet5_4);
}

// Only the grid's query is given back here; this page has no panel to hide.
void TFrAcoesFiscais::BitBtn36Click() {
    Modulo().LiberaGrade(DBGrid14);
    PageControlTab5->setActivePage(TabSheet5_2);
}

// Runs its own query instead of reading a grid, so the export does not depend on which page was
// visited or how it was ordered. It appends to texto, which makes the order of the calls in
// BitBtn37Click the order of the sections in the file.
void TFrAcoesFiscais::ExportaTxtPreliminares(QString& texto) {
    texto += acoesfiscais::SecaoPreliminares(Memo4->toPlainText(),
                                             LinhasDaConsulta(Modulo().CsPreliminaresContestaAiNf(codAiNfItens_, QString())));
}

// Joins each item with its contestations before any text is made. The items come from one query,
// and for each of them a second one is run by the item's code.
void TFrAcoesFiscais::ExportaTxtContestaItens(QString& texto) {
    Tdmarquivosapl& dm = Modulo();
    QList<acoesfiscais::ItemDefesa> itens;
    {
        // Borrowed for this block only. While it is held, LinhasDaConsulta borrows and returns one
        // more pair per item, so the number of pairs in use does not grow with the number of
        // items.
        consulta::ParEmprestado par(dm.AbreItensAutoNotificacao(codAiNfItens_, QString()));
        fb::Query* q = par.q();
        // The conditional start lets a null query through: the loop then does not run and the
        // section is left out.
        for (q ? q->First() : void(); q && !q->Eof(); q->Next()) {
            const fb::Query& i = *q;
            itens << acoesfiscais::ItemDefesa{Campo(i, "ORDEM"), Campo(i, "CODIGO_NA_SEFAZ"), Campo(i, "TEXTO"),
                                              Campo(i, "VALOR_DEBITO"),
                                              LinhasDaConsulta(dm.AbreContestaDetItemAiNf(Campo(i, "CODIGO"), QString()))};
        }
    }
    texto += acoesfiscais::SecaoItens(Memo5->toPlainText(), itens);
}

void TFrAcoesFiscais::ExportaTxtConclusoes(QString& texto) {
    texto += acoesfiscais::SecaoConclusoes(LinhasDaConsulta(Modulo().CsConclusoesContestaAiNf(codAiNfItens_, QString())));
}

// Asks for the file first, so a cancelled dialog costs no queries. Then it gathers the header,
// preliminaries, items, conclusions and closing in the order of the document, and writes once at
// the end. An error in any query leaves before the write.
void TFrAcoesFiscais::BitBtn37Click() {
    Tdmarquivosapl& dm = Modulo();
    dm.SaveDialog1.InitialDir = Rotinasgerais::PastaExportaTxt();
    // Label 0 holds the notice's code: for 123 the name proposed is built from "Contesta_123.txt".
    dm.SaveDialog1.FileName = text::NomeArquivoDeTexto(QStringLiteral("Contesta_") + LabelsAiNf.at(0)->text() + QStringLiteral(".txt"));
    if (!dm.SaveDialog1.Execute()) return;
    // Copied because the dialog is shared by the module; the write and the opening of the file
    // below both use this copy.
    const QString arquivo = dm.SaveDialog1.FileName;
    // Every line is gathered before anything is written.
    acoesfiscais::CabecalhoInformacao c;
    c.administracao = acoesfiscais::NomeAdministracao();
    // The indexes follow the caption order of CabecalhoAiNf: 2 type, 3 number, 4 taxpayer, 5 state
    // registration, 6 CNPJ. The values are those on screen, not read again from the database.
    c.tipo = LabelsAiNf.at(2)->text();
    c.numero = LabelsAiNf.at(3)->text();
    // The name, function and registration come from the current user and not from the notice, so
    // the document names whoever exports it.
    c.autuante = UsuarioAtual.NOME;
    c.funcao = UsuarioAtual.FUNCAO;
    c.cadastro = UsuarioAtual.CODIGO;
    c.autuado = LabelsAiNf.at(4)->text();
    c.inscricao = LabelsAiNf.at(5)->text();
    c.cnpj = LabelsAiNf.at(6)->text();
    // The memos are taken as they stand. The check for empty text belongs to the register buttons
    // and is not made here, so an empty title or introduction just leaves blank lines.
    QString texto = acoesfiscais::CabecalhoInformacaoFiscal(c, Memo3->toPlainText(), Memo7->toPlainText());
    ExportaTxtPreliminares(texto);
    ExportaTxtContestaItens(texto);
    ExportaTxtConclusoes(texto);
    texto += acoesfiscais::FechamentoInformacaoFiscal(Memo8->toPlainText());
    QStringList linhas = texto.split(QLatin1Char('\n'));
    // Text that ends in a line break yields one empty piece too many: "a", break, "b", break
    // splits into "a", "b" and "". Removing the last keeps an extra blank line out of the file.
    if (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();
    Rotinasgerais::GravaLinhasTexto(arquivo, linhas);
    // Reached only after the write has returned, so the message does not announce a file whose
    // write failed with an exception.
    if (Rotinasgerais::Pergunta(QStringLiteral("exportação concluída. Quer ver o arquivo")))
        Rotinasgerais::AbreArquivo(arquivo);
}

// ================================================ preliminaries, conclusions

void TFrAcoesFiscais::Button46Click() { ConsultaPreliminaresAiNf(QString()); }
void TFrAcoesFiscais::Button47Click() { ConsultaConclusoesAiNf(QString()); }

// Opened by Button46Click and used by SalvaDefesa as the reload after a save. Opening before
// releasing keeps the old rows on screen if the query throws.
void TFrAcoesFiscais::ConsultaPreliminaresAiNf(const QString& ordem) {
    Tdmarquivosapl& dm = Modulo();
    ui::DataSource* fonte = dm.CsPreliminaresContestaAiNf(codAiNfItens_, ordem);
    dm.LiberaGrade(DBGrid15);
    DBGrid15->setDataSource(fonte);
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid15, 200);
    CopiaTextos(LabelsAiNf, LabelsAiNfPrelim);
    PageControlTab5->setActivePage(TabSheet5_5);
}

// The counterpart for the conclusions, with the same order of steps and the same two uses.
void TFrAcoesFiscais::ConsultaConclusoesAiNf(const QString& ordem) {
    Tdmarquivosapl& dm = Modulo();
    ui::DataSource* fonte = dm.CsConclusoesContestaAiNf(codAiNfItens_, ordem);
    dm.LiberaGrade(DBGrid16);
    DBGrid16->setDataSource(fonte);
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid16, 200);
    CopiaTextos(LabelsAiNf, LabelsAiNfConclui);
    PageControlTab5->setActivePage(TabSheet5_6);
}

// Hides the panel too, so a later visit to the page starts without a half-edited row.
void TFrAcoesFiscais::BitBtn38Click() {
    GroupBoxPrelim->hide();
    Modulo().LiberaGrade(DBGrid15);
    PageControlTab5->setActivePage(TabSheet5_2);
}
void TFrAcoesFiscais::BitBtn40Click() {
    GroupBoxConclui->hide();
    Modulo().LiberaGrade(DBGrid16);
    PageControlTab5->setActivePage(TabSheet5_2);
}

// Shared by the preliminaries and the conclusions. The codigo parameter is a reference to the
// panel's own member, which AbrePainel receives and SalvaDefesa later uses as the row to alter or
// delete. The foco widget is used without a test for add and alter, so it must not be null.
void TFrAcoesFiscais::EditaDadosDefesa(int op, QGroupBox* painel, const QList<QWidget*>& edits, QString& codigo,
                                       ui::DBGrid* grade, QPushButton* salva, const QString& codAiNf, QWidget* foco) {
    if (!AbrePainel(op, painel, acoesfiscais::CaixasDefesa(), edits, grade, salva, codigo)) return;
    // Ties a new row to the notice in hand. For the other operations the box keeps what AbrePainel
    // put in it.
    if (op == 1) PoeTexto(CaixaDaColuna(acoesfiscais::CaixasDefesa(), edits, "COD_AI_NF"), codAiNf);
    if (op == 1 || op == 2) foco->setFocus();
}

// Starts the user in the contestation text, whereas the conclusions panel starts in the ORDEM box.
void TFrAcoesFiscais::EditaDados_OpDefPrelim() {
    EditaDadosDefesa(OpDefPrelim, GroupBoxPrelim, EditsPrelim, codPrelimPainel_, DBGrid15, BitBtn39, codAiNfItens_,
                     CaixaPrelim("TEXTO_CONTESTA"));
}
void TFrAcoesFiscais::EditaDados_OpDefConclui() {
    EditaDadosDefesa(OpDefConclui, GroupBoxConclui, EditsConclui, codConcluiPainel_, DBGrid16, BitBtn42,
                     codAiNfItens_, CaixaConclui("ORDEM"));
}

// Same pattern as the item buttons, with this panel's own operation field. The three panels keep
// separate fields, so opening one does not change what another would save.
void TFrAcoesFiscais::Button48Click() {
    OpDefPrelim = 1;
    Operacao(BitBtn39, LabelOpPrelim, 1);
    EditaDados_OpDefPrelim();
}
void TFrAcoesFiscais::Button49Click() {
    OpDefPrelim = 2;
    Operacao(BitBtn39, LabelOpPrelim, 2);
    EditaDados_OpDefPrelim();
}
void TFrAcoesFiscais::Button50Click() {
    OpDefPrelim = 3;
    Operacao(BitBtn39, LabelOpPrelim, 3);
    EditaDados_OpDefPrelim();
}
void TFrAcoesFiscais::Button51Click() {
    OpDefPrelim = 4;
    Operacao(BitBtn39, LabelOpPrelim, 4);
    EditaDados_OpDefPrelim();
}
// The conclusions' buttons act on OpDefConclui, BitBtn42 and LabelOpConclui; mixing in a member of
// the preliminaries would caption one panel and open another.
void TFrAcoesFiscais::Button52Click() {
    OpDefConclui = 1;
    Operacao(BitBtn42, LabelOpConclui, 1);
    EditaDados_OpDefConclui();
}
void TFrAcoesFiscais::Button53Click() {
    OpDefConclui = 2;
    Operacao(BitBtn42, LabelOpConclui, 2);
    EditaDados_OpDefConclui();
}
void TFrAcoesFiscais::Button54Click() {
    OpDefConclui = 3;
    Operacao(BitBtn42, LabelOpConclui, 3);
    EditaDados_OpDefConclui();
}
void TFrAcoesFiscais::Button55Click() {
    OpDefConclui = 4;
    Operacao(BitBtn42, LabelOpConclui, 4);
    EditaDados_OpDefConclui();
}

void TFrAcoesFiscais::BitBtn41Click() { GroupBoxPrelim->hide(); }
void TFrAcoesFiscais::BitBtn43Click() { GroupBoxConclui->hide(); }

// The table, panel, edits, remembered code, delete guard and reload routine must all belong to the
// same family. The compiler cannot tell a mix-up, since the types are the same for the
// conclusions.
void TFrAcoesFiscais::BitBtn39Click() {
    SalvaDefesa(OpDefPrelim, kDefesaPrelim, GroupBoxPrelim, LabelOpPrelim, EditsPrelim, codPrelimPainel_,
                &Tdmarquivosapl::MotivoNaoExcluirDefesaPrelim, "ERRO ROTINA FrAcoesFiscais::BitBtn39: ",
                &TFrAcoesFiscais::ConsultaPreliminaresAiNf);
}
void TFrAcoesFiscais::BitBtn42Click() {
    SalvaDefesa(OpDefConclui, kDefesaConclui, GroupBoxConclui, LabelOpConclui, EditsConclui, codConcluiPainel_,
                &Tdmarquivosapl::MotivoNaoExcluirDefesaConclui, "ERRO ROTINA FrAcoesFiscais::BitBtn42: ",
                &TFrAcoesFiscais::ConsultaConclusoesAiNf);
}

// ================================================================ text pages

void TFrAcoesFiscais::Button56Click() { PageControlTab5->setActivePage(TabSheet5_7); }
// The text pages read nothing from the database when opened, so the memos keep what was typed
// while the user moves between pages.
void TFrAcoesFiscais::Button58Click() { PageControlTab5->setActivePage(TabSheet5_8); }
void TFrAcoesFiscais::Button57Click() { PageControlTab5->setActivePage(TabSheet5_9); }
void TFrAcoesFiscais::BitBtn44Click() { PageControlTab5->setActivePage(TabSheet5_2); }
void TFrAcoesFiscais::BitBtn45Click() { PageControlTab5->setActivePage(TabSheet5_2); }
void TFrAcoesFiscais::BitBtn46Click() { PageControlTab5->setActivePage(TabSheet5_2); }

void TFrAcoesFiscais::Button59Click() {
    const TInfInfFisTitulos t = JanelaSobDemanda(FrCadastrosApl).SelecionaInfFiscalTitulo();
    // When the selection does not come back ok, the four memos keep their text.
    if (!t.ok) return;
    // TITULO1 to TITULO4 go to Memo3 to Memo6, the same pairing Button63Click uses to save them;
    // both have to change together.
    ui::PoeTextoEditavel(Memo3, t.TITULO1);
    ui::PoeTextoEditavel(Memo4, t.TITULO2);
    ui::PoeTextoEditavel(Memo5, t.TITULO3);
    ui::PoeTextoEditavel(Memo6, t.TITULO4);
}
void TFrAcoesFiscais::Button60Click() {
    const TInfInfFisIntrod t = JanelaSobDemanda(FrCadastrosApl).SelecionaInfFiscalIntrod();
    // The introduction is replaced only by a selection that came back ok.
    if (t.ok) ui::PoeTextoEditavel(Memo7, t.TEXTO);
}
void TFrAcoesFiscais::Button61Click() {
    const TInfInfFisFecham t = JanelaSobDemanda(FrCadastrosApl).SelecionaInfFiscalFecham();
    if (t.ok) ui::PoeTextoEditavel(Memo8, t.TEXTO);
}

// Refuses a memo for two reasons, each with its own message: a text that did not fit whole in the
// widget, which would be saved cut, and a text that is empty or only blanks. The caption in painel
// tells the user which memo is meant.
bool TFrAcoesFiscais::MemoPreenchido(const QPlainTextEdit* memo, const QString& painel) {
    if (!ui::TextoInteiro(memo)) {
        ui::dialogs().Message(painel + QStringLiteral(": ") + ui::RecusaTextoCortado(QStringLiteral("gravado")));
        return false;
    }
    // Trimming serves the test alone; the callers save the memo's text with its blanks and line
    // breaks as typed.
    if (!Rotinasgerais::Trim(memo->toPlainText()).isEmpty()) return true;
    ui::dialogs().Message(painel + QStringLiteral(": o texto é obrigatório; nada foi gravado"));
    return false;
}

// Builds one INSERT by position. The colunas list starts with CODIGO and DESCRICAO, which are
// filled in here, followed by one column per entry of textos in the same order. So colunas needs
// two entries more than textos, and its entries bring their own commas.
void TFrAcoesFiscais::SalvaTextoNoCadastro(const QString& tabela, const QStringList& colunas,
                                           const QStringList& textos, bool pergunta) {
    Tdmarquivosapl& dm = Modulo();
    // Both lists are members reused by other writes, so they are emptied first; leftover lines
    // would become part of this statement.
    ListaSql.clear();
    ListaCodigos.clear();
    const int chave = dm.ProximoCodigo(tabela);
    ListaSql << QStringLiteral("INSERT INTO ") + tabela << QStringLiteral("( ") << colunas
             << QStringLiteral(") VALUES");
    // Opens the values with the new key and a fixed description, matching the first two columns.
    // Both always have a comma after them, so at least one text has to follow.
    ListaCodigos << QStringLiteral("(") << QString::number(chave) + QStringLiteral(",")
                 << Rotinasgerais::TrataStringFirebird(QStringLiteral("IMPORTADO DA TELA")) + QStringLiteral(",");
    // The comma goes after each text except the last: with four texts the first three get one, and
    // with a single text none is added. Each text passes through TrataStringFirebird before it
    // enters the statement.
    for (int i = 0; i < textos.size(); ++i)
        ListaCodigos << Rotinasgerais::TrataStringFirebird(textos.at(i)) +
                            (i + 1 < textos.size() ? QStringLiteral(",") : QString());
    ListaCodigos << QStringLiteral(")");
    for (const QString& l : std::as_const(ListaCodigos)) ListaSql << l;
    // When asked to confirm, the user sees the whole statement. Answering no returns before
    // anything is sent, and without the closing message.
    if (pergunta && !Rotinasgerais::Pergunta(ListaSql.join(QLatin1Char('\n')))) return;
    dm.EnviaComandoDb(ListaSql);
    ui::dialogs().Message(QStringLiteral("feito"));
}

void TFrAcoesFiscais::Button63Click() {
    const QList<std::pair<QPlainTextEdit*, QString>> memos = {{Memo3, QStringLiteral("TITULO GERAL")},
                                                              {Memo4, QStringLiteral("PRELIMINARES")},
                                                              {Memo5, QStringLiteral("ÍTENS")},
                                                              {Memo6, QStringLiteral("FINAIS")}};
    // Stops at the first memo refused, so the user gets one message at a time, and nothing is
    // written until all four have passed.
    for (const auto& [m, nome] : memos)
        if (!MemoPreenchido(m, nome)) return;
    // Six columns for four texts: the key and the description are added by SalvaTextoNoCadastro.
    // The order of the memos has to follow TITULO1 to TITULO4.
    SalvaTextoNoCadastro(QStringLiteral("AA0426_INFFIS_TITULOS"),
                         {QStringLiteral("CODIGO, "), QStringLiteral("DESCRICAO,"), QStringLiteral("TITULO1,"),
                          QStringLiteral("TITULO2,"), QStringLiteral("TITULO3,"), QStringLiteral("TITULO4")},
                         {Memo3->toPlainText(), Memo4->toPlainText(), Memo5->toPlainText(), Memo6->toPlainText()},
                         false);
}
void TFrAcoesFiscais::Button62Click() {
    if (!MemoPreenchido(Memo7, QStringLiteral("INTRODUÇÃO"))) return;
    // One text for three columns, the first two being the key and the fixed description. It is
    // saved without a question.
    SalvaTextoNoCadastro(QStringLiteral("AA0427_INFFIS_INTROD"),
                         {QStringLiteral("CODIGO, "), QStringLiteral("DESCRICAO,"), QStringLiteral("TEXTO")},
                         {Memo7->toPlainText()}, false);
}
void TFrAcoesFiscais::Button64Click() {
    if (!MemoPreenchido(Memo8, QStringLiteral("FECHAMENTO"))) return;
    // Differs from the introduction in its table and in the last argument, which makes the user
    // confirm the statement before it is sent.
    SalvaTextoNoCadastro(QStringLiteral("AA0428_INFFIS_FECHAM"),
                         {QStringLiteral("CODIGO, "), QStringLiteral("DESCRICAO,"), QStringLiteral("TEXTO")},
                         {Memo8->toPlainText()}, true);
}
