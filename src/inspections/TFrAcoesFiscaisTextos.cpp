// The fiscal-actions window's generated case texts: the letter asking the
// office to serve an intimation by registered mail (AR), its wordings, its
// generation into the page's memo and its printing.

#include "inspections/TFrAcoesFiscais.h"

#include "common/CadastroPagina.h"
#include "common/PerguntaSeAbre.h"

#include "common/ProtegeJanela.h"
#include "common/Rotinasgerais.h"
#include "reports/Triagemrelatorios2.h"
#include "db/query/Tdmarquivosapl.h"
#include "fb/Query.h"
#include "records/TInfEstab.h"
#include "records/TInfOrgao.h"
#include "records/TInfUsuario.h"
#include "db/application/TListRelatorios.h"
#include "ui/CaixaEditavel.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using janela::Protege;

namespace {

// Gives the CODIGO of the grid's current row as text, or an empty string when the grid has no
// query, the query is closed or without rows, or the cursor is past the last one. The tests run
// from left to right, so the pointer is checked before it is used. The callers hand the result
// straight to ObtemDadosAiNfTe without testing it, so the empty string reaches that call too.
QString CodigoDaLinha(ui::DBGrid* grade) {
    fb::Query* q = grade->DataSet();
    if (!q || !q->Active() || q->IsEmpty() || q->Eof()) return QString();
    // Read through a const reference, so only const members of the grid's query can be called
    // here.
    return std::as_const(*q).FieldByName(QStringLiteral("CODIGO")).AsString();
}

}  // namespace

// Gives the noun for the party the letter is about, by the TIPO of the document: 1 gives
// "notificado", 2 gives "autuado", and other values give an empty string.
QString TFrAcoesFiscais::TextoParteAiNf(int tipo) {
    switch (tipo) {
        case 1: return QStringLiteral("notificado");
        case 2: return QStringLiteral("autuado");
        default: return QString();
    }
}

// Builds the letter as a list of lines from the record passed in and from OrgaoAtual and
// UsuarioAtual, without touching a control. The caller can therefore finish it before changing the
// memo. The value of modelo is the button id that ConstroiTextos gives in RadioGroup5.
QStringList TFrAcoesFiscais::LinhasOficioAr(const TInfCadAiNfTe& aiNfTe, int modelo) {
    const TInfCadContrib& c = aiNfTe.AcaoFiscal.Contrib;
    const QString parte = TextoParteAiNf(aiNfTe.TIPO);
    QString abertura;
    // Ids 0 to 2 are the buttons "Modelo 1" to "Modelo 3"; id 3, "Personalizado", falls to the
    // default. Each opening must end in a blank because the taxpayer's name is appended directly:
    // with TIPO 2 the default reads "obter a ciência do autuado " and then the name.
    switch (modelo) {
        case 0:
            abertura = QStringLiteral("    Tendo em vista não ter encontrado, em reiteradas tentativas,  o responsável pela empresa ");
            break;
        case 1:
            abertura = QStringLiteral("    Tendo em vista o confinamento social para combate à disseminação do coronavirus, "
                                      "considerando os riscos da intimação pessoal, em relação ao contribuinte ");
            break;
        case 2:
            abertura = QStringLiteral("    Considerando que o contribuinte não tem DTE cadastrado, tendo em vista o confinamento "
                                      "social para combate à disseminação do coronavirus, considerando os riscos da "
                                      "intimação pessoal, em relação ao contribuinte ");
            break;
        default:
            abertura = QStringLiteral("    Tendo em vista as dificuldades em obter a ciência do ") + parte + QLatin1Char(' ');
            break;
    }
    // The stored number has lost its leading zeros: the letter prints all 14.
    const QString cnpj = Rotinasgerais::SoDigitos(c.CNPJ).rightJustified(14, QLatin1Char('0'));
    QStringList l;
    l << QStringLiteral("ILMO. SR. ") + OrgaoAtual.TITULAR_FUNCAO;
    // Vertical spacing is made of empty entries, since the text goes to a plain-text memo and is
    // printed from its lines.
    for (int i = 0; i < 10; ++i) l << QString();
    l << QStringLiteral("REF.: Intimação - ") + aiNfTe.TextoTipo() + QLatin1Char(' ') + aiNfTe.NUMERO;
    l << QString() << QString();
    // The whole request is one entry with no break inside, so it stays a single paragraph in the
    // memo.
    l << abertura + c.NOME + QStringLiteral(", CNPJ ") + cnpj + QStringLiteral(", estabelecida à ") +
             c.TextoEnderecoCompleto() + QStringLiteral(", venho solicitar que se digne obter a ciencia do ") + parte +
             QStringLiteral(", no presente processo, por intimação desta inspetoria, via Aviso de Recebimento dos "
                            "Correios ou outra forma que parecer adequado a V.Sa.");
    l << QString() << QStringLiteral("Nestes Termos") << QStringLiteral("Pede Deferimento") << QString();
    l << OrgaoAtual.CIDADE + QLatin1Char('-') + OrgaoAtual.UF + QStringLiteral(", ") +
             Rotinasgerais::TextoDataPorExtenso(aiNfTe.DATA_LAVRATURA);
    for (int i = 0; i < 4; ++i) l << QString();
    l << UsuarioAtual.NOME;
    l << UsuarioAtual.FUNCAO + QStringLiteral(", cadastro ") + UsuarioAtual.CODIGO;
    return l;
}

// Builds the index of the case file as lines. The sections are numbered by n as they are added, so
// the numbers depend on the ticks: with both parts and modelo 2 they run 1, 2, 3; with only the
// total part they are 1 and 2. The extra section of modelo 2 lies inside the total part and does
// not appear without it.
QStringList TFrAcoesFiscais::LinhasIndiceProcesso(const TInfCadAiNfTe& aiNfTe, const QString& endereco,
                                                  const QString& exercicios, bool parcial, bool total, int modelo) {
    const TInfCadContrib& c = aiNfTe.AcaoFiscal.Contrib;
    const QString tres(3, QLatin1Char(' '));
    int n = 1;
    QStringList l;
    l << aiNfTe.TextoTipo() + QLatin1Char(' ') + aiNfTe.NUMERO;
    l << QString();
    l << QStringLiteral("CONTRIBUINTE ") + c.NOME;
    l << QStringLiteral("INSCRIÇÃO ") + QString::number(c.INSCRICAO);
    // The stored number has lost its leading zeros.
    l << QStringLiteral("CNPJ ") + Rotinasgerais::FormataCnpj14(c.CNPJ);
    // The address and the years arrive empty when the establishment was not found; their headings
    // are written all the same.
    l << QStringLiteral("ENDEREÇO: ") + endereco;
    l << QString();
    l << QStringLiteral("Exercicios fiscalizados: ") + exercicios;
    l << QString() << QString() << QStringLiteral("ÍNDICE DE RELATÓRIOS ANEXOS A ESTE PROCESSO");
    l << QString() << QString() << QString();
    // Starts with the full stop because the section number is put right before it, as in "   1.
    // CONJUNTO DE ANEXOS".
    const QString conjunto = QStringLiteral(". CONJUNTO DE ANEXOS para CADA EXERCÍCIO FISCALIZADO");
    if (parcial) {
        l << QStringLiteral("ANTECIPAÇÃO PARCIAL") << QString() << tres + QString::number(n) + conjunto << QString();
        // The helper gets the same n as the heading just written, so n may only go up after this
        // call.
        ListaAnexosAntParcial(l, 2, n);
        l << QString() << QString();
        ++n;
    }
    l << QString();
    if (total) {
        l << QStringLiteral("ANTECIPAÇÃO TRIBUTÁRIA TOTAL") << QString() << tres + QString::number(n) + conjunto
          << QString();
        ListaAnexosAntTotal(l, 2, n);
        l << QString() << QString();
        // Raised before the test on modelo, so that the extra section has a number of its own and
        // the next value is right whether it is added or not.
        ++n;
        if (modelo == 2) {
            l << tres + QString::number(n) +
                     QStringLiteral(". RELATÓRIOS DE ANTECIPAÇÃO TOTAL PARA TODO O PERÍODO FISCALIZADO");
            l << QString();
            // The sub-item repeats the section's number: when n is 3 it reads "3.1", indented by
            // six blanks against three for the section.
            l << QString(6, QLatin1Char(' ')) + QString::number(n) +
                     QStringLiteral(".1 - Relatório de MVA's Adotadas nos Cálculos");
            l << QString();
        }
    }
    l << QString() << QString() << QString();
    l << OrgaoAtual.CIDADE + QStringLiteral(", ") + Rotinasgerais::TextoDataPorExtenso(aiNfTe.DATA_LAVRATURA);
    l << QString() << QString() << QString(59, QLatin1Char('_'));
    l << UsuarioAtual.NOME;
    l << UsuarioAtual.FUNCAO + QStringLiteral(", cadastro ") + UsuarioAtual.CODIGO;
    return l;
}

// Builds the choice of letter wording and the index page, then connects their buttons. It uses
// TabSheet5_13, Memo12, PageControlTab5, TabSheet5_1, BotoesAiNfOutros and the two AR buttons, so
// these must exist before the call. A second call would connect the AR buttons twice and run their
// handlers twice for each click.
void TFrAcoesFiscais::ConstroiTextos() {
    // " TIPO DE TEXTO " of the AR letter page, none chosen at start.
    auto* g = new QGroupBox(QStringLiteral(" TIPO DE TEXTO "), TabSheet5_13);
    g->setObjectName(QStringLiteral("RadioGroup5"));
    auto* gl = new QVBoxLayout(g);
    RadioGroup5 = new QButtonGroup(g);
    const QStringList itens = {"Modelo 1", "Modelo 2", "Modelo 3", "Personalizado"};
    for (int i = 0; i < itens.size(); ++i) {
        auto* r = new QRadioButton(itens.at(i), g);
        // The id is the position in the list, 0 to 3, and is what LinhasOficioAr switches on;
        // reordering the captions changes which wording each one gives.
        RadioGroup5->addButton(r, i);
        gl->addWidget(r);
    }
    // Inserting at the memo's own index puts the box directly above Memo12. With a layout of
    // another kind the insertion is skipped.
    if (auto* la = qobject_cast<QVBoxLayout*>(TabSheet5_13->layout())) la->insertWidget(la->indexOf(Memo12), g);

    // The process index page.
    TabSheet5_10 = new QWidget;
    TabSheet5_10->setObjectName(QStringLiteral("TabSheet5_10"));
    PageControlTab5->addPage(TabSheet5_10, QStringLiteral("TabSheet5_10"));
    auto* li = new QVBoxLayout(TabSheet5_10);
    li->addWidget(new QLabel(QStringLiteral("GERA TEXTO INDICE DO PROCESSO"), TabSheet5_10));
    // Besides building a group, this appends each value label to LabelsIndice. The nine labels,
    // two and then seven, must stay in the order of the values listed in Button84Click, which are
    // matched by position only.
    const auto grupo = [this, li](const QString& titulo, const QStringList& rotulos) {
        auto* gb = new QGroupBox(titulo, TabSheet5_10);
        auto* f = new QFormLayout(gb);
        for (const QString& r : rotulos) {
            auto* rotulo = new QLabel(gb);
            f->addRow(r, rotulo);
            LabelsIndice << rotulo;
        }
        li->addWidget(gb);
    };
    grupo(QStringLiteral(" DADOS DA AÇÃO FISCAL "), {"CODIGO:", "DESCRIÇÃO:"});
    grupo(QStringLiteral(" DADOS DO AUTO/NOTIFICAÇÃO "),
          {"CODIGO:", "DATA:", "TIPO:", "NÚMERO:", "CONTRIBUINTE:", "INSCRIÇÃO:", "CNPJ:"});
    auto* opcoes = new QHBoxLayout;
    auto* gm = new QGroupBox(QStringLiteral(" MODELO "), TabSheet5_10);
    gm->setObjectName(QStringLiteral("RadioGroup3"));
    auto* gml = new QVBoxLayout(gm);
    RadioGroup3 = new QButtonGroup(gm);
    // These ids start at 1, unlike those of the letter, and go to LinhasIndiceProcesso as modelo.
    // Button 1 starts checked, so checkedId gives a usable model from the beginning.
    for (int m : {1, 2}) {
        auto* r = new QRadioButton(QString::number(m), gm);
        RadioGroup3->addButton(r, m);
        gml->addWidget(r);
        r->setChecked(m == 1);
    }
    opcoes->addWidget(gm);
    CheckBox1 = new QCheckBox(QStringLiteral("Tem Antecipação Parcial"), TabSheet5_10);
    CheckBox2 = new QCheckBox(QStringLiteral("Tem Antecipação Total"), TabSheet5_10);
    for (QCheckBox* cb : {CheckBox1, CheckBox2}) {
        cb->setChecked(true);
        opcoes->addWidget(cb);
    }
    opcoes->addStretch(1);
    li->addLayout(opcoes);
    Memo9 = new QPlainTextEdit(TabSheet5_10);
    Memo9->setObjectName(QStringLiteral("Memo9"));
    li->addWidget(Memo9, 1);
    auto* bi = new QHBoxLayout;
    auto* geraIndice = new QPushButton(QStringLiteral("Gera Texto"), TabSheet5_10);
    geraIndice->setObjectName(QStringLiteral("Button82"));
    auto* retornaIndice = new QPushButton(QStringLiteral("&Retorna"), TabSheet5_10);
    retornaIndice->setObjectName(QStringLiteral("BitBtn47"));
    auto* salvaIndice = new QPushButton(QStringLiteral("Salva Texto"), TabSheet5_10);
    salvaIndice->setObjectName(QStringLiteral("Button83"));
    bi->addWidget(geraIndice);
    bi->addWidget(salvaIndice);
    bi->addWidget(retornaIndice);
    bi->addStretch(1);
    li->addLayout(bi);
    connect(geraIndice, &QPushButton::clicked, this, [this] { Protege([this] { Button82Click(); }); });
    connect(salvaIndice, &QPushButton::clicked, this, [this] { Protege([this] { Button83Click(); }); });
    connect(retornaIndice, &QPushButton::clicked, this, [this] { PageControlTab5->setActivePage(TabSheet5_1); });
    // The button is found by its exact caption; if the caption is changed in one place only, the
    // button gets neither this name nor this click handler.
    for (QPushButton* b : BotoesAiNfOutros) {
        if (b->text() != QStringLiteral("Gera Texto Indice Processo")) continue;
        b->setObjectName(QStringLiteral("Button84"));
        b->setEnabled(true);
        b->setToolTip(QString());
        connect(b, &QPushButton::clicked, this, [this] { Protege([this] { Button84Click(); }); });
    }

    connect(BotaoGeraTextoAr, &QPushButton::clicked, this, [this] { Protege([this] { Button100Click(); }); });
    connect(BotaoImprimeAr, &QPushButton::clicked, this, [this] { Protege([this] { Button101Click(); }); });

    ConstroiMensagens();
}

// Generates the letter for the current row of DBGrid10. The model is tested first, then the
// procedure, and each refusal shows a message and leaves the memo as it is.
void TFrAcoesFiscais::Button100Click() {
    // checkedId gives -1 while no button of the group is checked, which is how the page starts.
    const int modelo = RadioGroup5->checkedId();
    if (modelo < 0) {
        ui::dialogs().Message(QStringLiteral("selecione uma das opções de texto, ao lado"));
        return;
    }
    if (!VerificaAcaoFiscalTemProcedimento(AcaoFiscalAtual.CODIGO)) {
        ui::dialogs().Message(QStringLiteral("não tem PAF cadastrado para esta ação fiscal"));
        return;
    }
    // Built whole before the memo is touched: a failing query leaves it as it was.
    const TInfCadAiNfTe aiNfTe = Modulo().ObtemDadosAiNfTe(CodigoDaLinha(DBGrid10));
    const QStringList linhas = LinhasOficioAr(aiNfTe, modelo);
    Memo12->clear();
    ui::PoeTextoEditavel(Memo12, linhas.join(QLatin1Char('\n')));
}

// Prints what the memo holds now, including the user's edits, and does not generate the letter
// again. A text that TextoInteiro does not accept as whole is refused before the text is read.
void TFrAcoesFiscais::Button101Click() {
    if (!ui::TextoInteiro(Memo12)) {
        ui::dialogs().Message(ui::RecusaTextoCortado(QStringLiteral("impresso")));
        return;
    }
    const QString texto = Memo12->toPlainText();
    if (texto.isEmpty()) {
        ui::dialogs().Message(QStringLiteral("falta gerar o texto"));
        return;
    }
    // split keeps empty parts, so the blank lines that space the letter reach the printer.
    ImprimeTextoLivre(texto.split(QLatin1Char('\n')));
}

// Fills Memo9 with the index of the given document, using the ticks and the model chosen on the
// page. It also leaves the record in AiNfTeAtual, from which Button83Click later proposes the file
// name.
void TFrAcoesFiscais::GeraTextoIndiceProcesso(const TInfCadAiNfTe& aiNfTe) {
    AiNfTeAtual = aiNfTe;
    Tdmarquivosapl& dm = Modulo();
    // The address and the audit years come from the establishment of the
    // taxpayer's CNPJ in the audit registers.
    const TInfEstab estab = dm.ObtemDadosEmpEstab(aiNfTe.AcaoFiscal.Contrib.CNPJ);
    // The code is used only when the establishment was found; otherwise the years and the address
    // stay empty and the index is still generated.
    const QString exercicios = estab.ok ? dm.StringExercFiscalizar(estab.CODIGO) : QString();
    const QString endereco = estab.ok ? estab.TextoEndereco() : QString();
    ListaSql.clear();
    ListaSql = LinhasIndiceProcesso(aiNfTe, endereco, exercicios, CheckBox1->isChecked(), CheckBox2->isChecked(),
                                    RadioGroup3->checkedId());
    ui::PoeTextoEditavel(Memo9, ListaSql.join(QLatin1Char('\n')));
}

// Opens the index page for the current row of DBGrid10 and shows its data. No index is generated
// yet: the memo is emptied so that the text of another document does not stay under the new data.
void TFrAcoesFiscais::Button84Click() {
    if (!VerificaAcaoFiscalTemProcedimento(AcaoFiscalAtual.CODIGO)) return;
    const TInfCadAiNfTe a = Modulo().ObtemDadosAiNfTe(CodigoDaLinha(DBGrid10));
    const TInfCadContrib& c = a.AcaoFiscal.Contrib;
    const QStringList valores = {QString::number(AcaoFiscalAtual.CODIGO), AcaoFiscalAtual.DESCRICAO,
                                 QString::number(a.CODIGO), a.DATA_LAVRATURA, QString::number(a.TIPO), a.NUMERO,
                                 c.NOME, QString::number(c.INSCRICAO), c.CNPJ};
    // Position i of LabelsIndice takes position i of valores: 0 and 1 describe the fiscal action,
    // 2 to 8 the document and its taxpayer. value(i) gives an empty string beyond the end of the
    // list, so an added label would show blank.
    for (int i = 0; i < LabelsIndice.size(); ++i) LabelsIndice.at(i)->setText(text::TextoParaJanela(valores.value(i)));
    Memo9->clear();
    PageControlTab5->setActivePage(TabSheet5_10);
}

// Reads the grid's current row again and does not rely on what Button84Click showed.
void TFrAcoesFiscais::Button82Click() {
    if (!VerificaAcaoFiscalTemProcedimento(AcaoFiscalAtual.CODIGO)) return;
    // Emptied before the queries run, so a failure after this point leaves an empty memo and not
    // the previous index.
    Memo9->clear();
    GeraTextoIndiceProcesso(Modulo().ObtemDadosAiNfTe(CodigoDaLinha(DBGrid10)));
    // The text the program writes is no typing to ask for.
    registros::MarcaPreenchido(Memo9);
}

// Saves the memo as it stands, edits included, to a file the user picks. Text that is not whole is
// refused before the dialog opens, and cancelling the dialog writes nothing.
void TFrAcoesFiscais::Button83Click() {
    if (!ui::TextoInteiro(Memo9)) {
        ui::dialogs().Message(ui::RecusaTextoCortado(QStringLiteral("gravado")));
        return;
    }
    // The taxpayer of the last generated index; none yet gives
    // "CabecalhoProcesso.txt".
    Tdmarquivosapl& dm = Modulo();
    dm.SaveDialog1.InitialDir = Rotinasgerais::PastaExportaTxt();
    dm.SaveDialog1.FileName = NomeArquivoCabecalho(AiNfTeAtual.AcaoFiscal.Contrib.NOME);
    dm.SaveDialog1.Filter = QStringLiteral("arquivos TXT (*.txt);;todos os arquivos (*.*)");
    if (!dm.SaveDialog1.Execute()) return;
    // Read back after Execute because the user may have changed the proposed name.
    const QString arquivo = dm.SaveDialog1.FileName;
    Rotinasgerais::GravaLinhasTexto(arquivo, Memo9->toPlainText().split(QLatin1Char('\n')));
    // Comes after the write, so a write that throws does not leave the memo marked as if it had
    // been saved.
    registros::MarcaPreenchido(Memo9);
    Rotinasgerais::PerguntaSeAbre(QStringLiteral("Dados exportados para ") + arquivo + QStringLiteral(". Quer Vê-lo"), arquivo);
}
