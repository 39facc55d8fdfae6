// Tab 11 of the audit register window: the DAE register of the
// establishment in hand. A DAE is typed through the panel with its amounts
// read by the strict amount check, its document number and acceptance as
// whole numbers (the acceptance only 1, 0 or nothing) and its date as a real
// date; its competence comes only from the competence button, as yyyy/mm,
// and its revenue code only from the picker. A new DAE belongs to the
// establishment in hand, with CONTROLE 0; an alteration never changes its
// document number. The selected rows are accepted or withdrawn in one unit
// however many they are; the list is exported as HTML, text or spreadsheet.

#include "registers/TFrCadastros.h"
#include "common/EsperaGravacao.h"
#include "common/EsperaTrabalho.h"
#include "common/FocoNaArea.h"

#include "common/JanelaSobDemanda.h"
#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "records/Aberturas.h"
#include "db/application/PreencheTabelasApl.h"
#include "db/query/Tdmarquivos.h"
#include "fb/BoundCommand.h"
#include "fb/Database.h"
#include "fb/Query.h"
#include "records/TInfServico.h"
#include "fb/BoundCommand.h"
#include "registers/ImportaDaes.h"
#include "common/ReservaImportacao.h"
#include "common/TFrAguarde.h"
#include "registers/TFrCadastros2.h"
#include "ui/DBGrid.h"
#include "common/QueryPool.h"
#include "db/query/Tdmarquivosapl.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QThread>
#include <QVBoxLayout>

#include <memory>
#include "text/LeitorLinhas.h"
#include "text/TextoNaJanela.h"

using registros::CadastroPagina;
using registros::Coluna;
using registros::Definicao;
using registros::ErroCadastro;
using registros::Literal;

namespace {

// Gives the audit module or an ErroCadastro, so a missing dmarquivos ends in a message rather than
// a null dereference. Callers ask for it where they use it and do not keep it between clicks.
Tdmarquivos& ModuloDaes() {
    if (!dmarquivos) throw ErroCadastro(QStringLiteral("módulo de consultas da auditoria inexistente"));
    return *dmarquivos;
}

// The establishment's state registration as the register keeps it: digits.
QString InscricaoEstab() {
    // Anything that is no digit is dropped: "12.345-6" gives "123456", and a registration without
    // digits gives an empty string. The result fills the panel of a new DAE, selects the ZUF DAEs
    // and is what the import compares its rows with, so the three have to agree on this form.
    QString d;
    for (QChar c : servico.Estab.INSCRICAOESTADUAL)
        if (c.isDigit()) d += c;
    return d;
}

// The object name lets the button be found by name. Auto-default is turned off because in a dialog
// Qt would otherwise let Enter, pressed in an edit box, click the button.
QPushButton* BotaoDae(QWidget* pai, const char* nome, const QString& rotulo) {
    auto* b = new QPushButton(rotulo, pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setAutoDefault(false);
    return b;
}

}  // namespace

// Describes the DAE register to the generic page: its columns in panel order, the kind of literal
// each one is written as, and the column that takes the focus. The behaviour a table of columns
// cannot express is added by MontaExtrasDaes.
void RegistroDaes(Definicao& d) {
    const auto col = [](const char* nome, const char* rotulo, Literal l = Literal::Texto) {
        return Coluna{QString::fromLatin1(nome), QString::fromUtf8(rotulo), l};
    };
    // The three read-only columns are built apart because the flag is set after construction.
    // Their boxes take no typing: INSCRICAO is filled when a new DAE opens, COMPETENCIA by
    // Button264Click and CODRECEITA by Button76Click.
    Coluna inscricao = col("INSCRICAO", "INSCRICAO", Literal::Inteiro);
    inscricao.somenteLeitura = true;
    Coluna competencia = col("COMPETENCIA", "COMPETENCIA");
    competencia.somenteLeitura = true;
    Coluna receita = col("CODRECEITA", "CODRECEITA", Literal::Inteiro);
    receita.somenteLeitura = true;
    d.colunas = {col("CODDAE", "CODIGO:", Literal::Inteiro),
                 inscricao,
                 col("TIPO_DAE", "TIPO_DAE"),
                 col("COD_AGENTE_ARREC", "COD_AGENTE_ARREC", Literal::Inteiro),
                 competencia,
                 col("REFERENCIA", "REFERENCIA"),
                 col("DATA", "DATA", Literal::Data),
                 col("ACATADO", "DAE ACATADO:", Literal::Inteiro),
                 receita,
                 col("VALOR_PRINC", "VALOR_PRINC", Literal::Numero),
                 col("JUROS", "JUROS", Literal::Numero),
                 col("ACRESC", "ACRESC", Literal::Numero),
                 col("MULTA", "MULTA", Literal::Numero),
                 col("TOTAL", "TOTAL", Literal::Numero),
                 col("OBS", "OBSERVAÇÕES")};
    // A DAE added through the panel is marked as such in its own row
    // (imported ones keep an empty CONTROLE).
    d.fixosNaInclusao = {{QStringLiteral("CONTROLE"), Literal::Inteiro, QStringLiteral("0")}};
    d.rotuloChave = QStringLiteral("CODIGO:");
    d.tituloPainel = QStringLiteral(" EDITA DADOS DO DAE ");
    d.textoSemLinha = QStringLiteral("tabela vazia");
    // The two focus columns differ because CODDAE is read-only during an alteration (see
    // DepoisDePreencher below), so an alteration starts at TIPO_DAE, the first box that can be
    // typed in.
    d.focoAdiciona = QStringLiteral("CODDAE");
    d.focoAltera = QStringLiteral("TIPO_DAE");
}

// Adds to the generic page what is particular to DAEs: the pickers of the panel, the checks, the
// button bar, the progress row and log of the import, and the ZUF page. PaginaDaes with its grid,
// panel and layout must exist before it runs, and the import relies on the widgets created here.
void TFrCadastros::MontaExtrasDaes() {
    CadastroPagina* p = PaginaDaes;
    p->Grade->setMultiSelect(true);

    // The panel: the competence from its two combos, the revenue code from
    // its picker, the agent's code typed (its picker is the agents' page of
    // this same window).
    auto* linhaCompet = new QHBoxLayout;
    linhaCompet->addWidget(new QLabel(QStringLiteral("ano"), p->Painel));
    ComboBoxAnoCompetDae = new QComboBox(p->Painel);
    ComboBoxAnoCompetDae->setObjectName(QStringLiteral("ComboBoxAnoCompetDae"));
    // From 2010 to the year after the current one.
    for (int ano = 2010; ano <= QDate::currentDate().year() + 1; ++ano) ComboBoxAnoCompetDae->addItem(QString::number(ano));
    linhaCompet->addWidget(ComboBoxAnoCompetDae);
    linhaCompet->addWidget(new QLabel(QStringLiteral("mês"), p->Painel));
    ComboBoxMesCompetDae = new QComboBox(p->Painel);
    ComboBoxMesCompetDae->setObjectName(QStringLiteral("ComboBoxMesCompetDae"));
    // Months are padded to two digits, "01" to "12", because Button264Click joins the combo's text
    // as it stands into the competence.
    for (int mes = 1; mes <= 12; ++mes) ComboBoxMesCompetDae->addItem(QStringLiteral("%1").arg(mes, 2, 10, QLatin1Char('0')));
    linhaCompet->addWidget(ComboBoxMesCompetDae);
    QPushButton* compet = BotaoDae(p->Painel, "Button264", QStringLiteral("<<<"));
    linhaCompet->addWidget(compet);
    linhaCompet->addStretch();
    p->AreaExtra->addLayout(linhaCompet);
    auto* linhaReceita = new QHBoxLayout;
    QPushButton* receita = BotaoDae(p->Painel, "Button76", QStringLiteral("<<< receita"));
    LabelDescReceitaDae = new QLabel(p->Painel);
    LabelDescReceitaDae->setObjectName(QStringLiteral("LabelDescReceitaDae"));
    QPushButton* agente = BotaoDae(p->Painel, "ButtonAgenteDae", QStringLiteral("<<< agente"));
    agente->setEnabled(false);
    linhaReceita->addWidget(receita);
    linhaReceita->addWidget(LabelDescReceitaDae, 1);
    linhaReceita->addWidget(agente);
    p->AreaExtra->addLayout(linhaReceita);
    // The handlers report trouble by throwing ErroCadastro, and Qt does not support an exception
    // leaving a slot, so the clicks run through ExecutaTratando. A new button whose handler can
    // throw needs the same wrapping.
    connect(compet, &QPushButton::clicked, this, [this] { registros::ExecutaTratando([this] { Button264Click(); }); });
    connect(receita, &QPushButton::clicked, this, [this] { registros::ExecutaTratando([this] { Button76Click(); }); });
    // Every time the focus leaves the observation for another box of the
    // window, the total is to be checked; a box shown meanwhile is no exit.
    new FocoNaArea(p->Edit(QStringLiteral("OBS")), {},
                   [] { ui::ShowMessage(QStringLiteral("falta conferir se total está certo")); });

    // Runs after the panel's boxes are filled, op being 1 for a new DAE. The description of the
    // revenue code is no column of the register, so it is cleared here; otherwise the text of the
    // DAE edited before would stand beside another code.
    p->DepoisDePreencher = [this, p](int op) {
        LabelDescReceitaDae->clear();
        // The document number is typed only for a new DAE.
        p->Edit(QStringLiteral("CODDAE"))->setReadOnly(op != 1);
        if (op == 1) {
            p->Edit(QStringLiteral("CODDAE"))->setText(QStringLiteral("11"));
            // The box is read-only, so on this panel a new DAE gets its registration from here,
            // from the establishment in hand at that moment.
            p->Edit(QStringLiteral("INSCRICAO"))->setText(text::TextoParaJanela(InscricaoEstab()));
        }
    };
    // An empty result means the fields pass; any other text is the refusal. The comparison is made
    // on the trimmed text and not on a number, so "1" passes while "01" and "2" are refused.
    p->ValidaCampos = [p]() -> QString {
        const QString acatado = Rotinasgerais::Trim(p->Edit(QStringLiteral("ACATADO"))->text());
        if (!acatado.isEmpty() && acatado != QLatin1String("0") && acatado != QLatin1String("1"))
            return QStringLiteral("DAE ACATADO: '") + acatado + QStringLiteral("' inválido: aceita só 1, 0 ou vazio");
        return QString();
    };
    // After a save the list is read with no order column given, unlike the acceptance of DAEs,
    // which hands OrdemCadDaes back to keep the order in use.
    p->AtualizaAposGravar = [this] { AbreCadDaes(QString()); };

    // Above the grid: the imports, acceptance, exports and totals.
    auto* barra = new QHBoxLayout;
    QPushButton* zuf = BotaoDae(p, "Button61", QStringLiteral("Importa do ZUF"));
    barra->addWidget(zuf);
    connect(zuf, &QPushButton::clicked, this, [this] { registros::ExecutaTratando([this] { Button61Click(); }); });
    // Linking DAEs to notes is no part of the register.
    QPushButton* associa = BotaoDae(p, "ButtonAssociaNotasDae", QStringLiteral("Associa Notas Fiscais"));
    associa->setEnabled(false);
    barra->addWidget(associa);
    for (const auto& [nome, leiauteSite] : {std::pair{"Button198", true}, std::pair{"Button199", false}}) {
        // The flag is copied into a plain bool because before C++20 a lambda could not capture a
        // structured binding. True stands for the site layout (Button198), false for the layout
        // with the table's fields (Button199).
        const bool site = leiauteSite;
        QPushButton* b = BotaoDae(p, nome, site ? QStringLiteral("Importa do SITE SEFAZ 1") : QStringLiteral("Importa Txt"));
        barra->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, site] { registros::ExecutaTratando([this, site] { ImportaDaes(site); }); });
    }
    auto* acata = new QGroupBox(QStringLiteral(" ACATA DAES SELECIONADOS "), p);
    acata->setObjectName(QStringLiteral("GroupBoxAcataDaes"));
    auto* la = new QHBoxLayout(acata);
    QPushButton* sim = BotaoDae(acata, "Button271", QStringLiteral("Sim"));
    QPushButton* nao = BotaoDae(acata, "Button272", QStringLiteral("Não"));
    la->addWidget(sim);
    la->addWidget(nao);
    barra->addWidget(acata);
    connect(sim, &QPushButton::clicked, this, [this] { registros::ExecutaTratando([this] { AcataDaesSelecionados(true); }); });
    connect(nao, &QPushButton::clicked, this, [this] { registros::ExecutaTratando([this] { AcataDaesSelecionados(false); }); });
    const struct {
        const char* nome;
        const char* rotulo;
        int tipo;  // 0 HTML, 1 text, 2 spreadsheet, 3 totals
    } botoes[] = {{"Button104", "Exporta HTML", 0}, {"Button105", "Exporta TXT", 1}, {"Button295", "Exporta Planilha", 2},
                  {"Button202", "Consulta totais", 3}};
    for (const auto& b : botoes) {
        QPushButton* w = BotaoDae(p, b.nome, QString::fromUtf8(b.rotulo));
        barra->addWidget(w);
        // The type is captured by value: b refers to an array local to this method, which no
        // longer exists when the button is clicked.
        connect(w, &QPushButton::clicked, this, [this, tipo = b.tipo] {
            registros::ExecutaTratando([this, tipo] {
                // Type 3 has to be taken out here, because ExportaDaes uses the type as an index
                // into arrays of three entries. The first pair of parentheses obtains the opening
                // function and the second one calls it.
                if (tipo == 3) AberturaMostraDaesPorReceita()();
                else ExportaDaes(tipo);
            });
        });
    }
    barra->addStretch();
    // Position 2 puts the bar above the grid and therefore depends on what the generic page has
    // already placed in its layout. A change to the order of that layout calls for a change to
    // this index.
    qobject_cast<QVBoxLayout*>(p->layout())->insertLayout(2, barra);

    // Under the grid: the progress of a file import and its interruption
    // (shown while one runs) and the log of the last file imported.
    auto* andamento = new QHBoxLayout;
    ProgressBarDaes = new QProgressBar(p);
    ProgressBarDaes->setObjectName(QStringLiteral("ProgressBarDaes"));
    LabelLinhasDaes = new QLabel(p);
    LabelLinhasDaes->setObjectName(QStringLiteral("LabelLinhasDaes"));
    ButtonInterrompeDae = BotaoDae(p, "ButtonInterrompeDae", QStringLiteral("Interrompe"));
    andamento->addWidget(ProgressBarDaes, 1);
    andamento->addWidget(LabelLinhasDaes);
    andamento->addWidget(ButtonInterrompeDae);
    qobject_cast<QVBoxLayout*>(p->layout())->addLayout(andamento);
    // Hidden until ImportaArquivoDaes starts its worker; it shows the three together and hides
    // them again once the worker has ended.
    for (QWidget* w : std::initializer_list<QWidget*>{ProgressBarDaes, LabelLinhasDaes, ButtonInterrompeDae})
        w->setVisible(false);
    connect(ButtonInterrompeDae, &QPushButton::clicked, this, [this] { ButtonInterrompeDaeClick(); });
    MemoLogDaes = new QPlainTextEdit(p);
    MemoLogDaes->setObjectName(QStringLiteral("MemoLogDaes"));
    MemoLogDaes->setReadOnly(true);
    MemoLogDaes->setMaximumHeight(120);
    MemoLogDaes->setVisible(false);
    qobject_cast<QVBoxLayout*>(p->layout())->addWidget(MemoLogDaes);

    // Page 11_2: the ZUF DAEs of the establishment and their transfer.
    if (ui::PageControl* tab11 = Controle(QStringLiteral("PageControlTab11"))) {
        auto* folha = new QWidget;
        folha->setObjectName(QStringLiteral("TabSheet11_2"));
        auto* l = new QVBoxLayout(folha);
        auto* titulo = new QLabel(QStringLiteral("importa do ZUF"), folha);
        l->addWidget(titulo);
        auto* botoes = new QHBoxLayout;
        QPushButton* retorna = BotaoDae(folha, "BitBtn61", QStringLiteral("&Retornar"));
        QPushButton* transporta = BotaoDae(folha, "Button67", QStringLiteral("TRANSPORTA para o cadastro de DAES"));
        botoes->addWidget(retorna);
        botoes->addWidget(transporta);
        botoes->addStretch();
        l->addLayout(botoes);
        // The grid must stay a direct child of this sheet: Button61Click finds the page to
        // activate through the grid's parentWidget(), so an intermediate container would make it
        // ask for the wrong widget.
        DBGridZufDaes = new ui::DBGrid(folha);
        DBGridZufDaes->setObjectName(QStringLiteral("DBGridZufDaes"));
        DBGridZufDaes->setMultiSelect(true);
        l->addWidget(DBGridZufDaes, 1);
        tab11->addPage(folha, folha->objectName());
        connect(retorna, &QPushButton::clicked, this, [this] { registros::ExecutaTratando([this] { BitBtn61Click(); }); });
        connect(transporta, &QPushButton::clicked, this, [this] { registros::ExecutaTratando([this] { Button67Click(); }); });
    }

    // A title click orders the list by its column.
    connect(p->Grade, &ui::DBGrid::titleClicked, this, [this](int coluna) {
        // The clicked column's position is turned into its field name, which AbreCadDaes takes as
        // the order of the list.
        registros::ExecutaTratando([this, coluna] { AbreCadDaes(DBGrid38->Column(coluna).FieldName()); });
    });
}

// Joins the two combos in two different forms. With 2024 and 03 chosen, COMPETENCIA becomes
// "2024/03" and an empty REFERENCIA becomes "032024". The competence is replaced at every click,
// so after a second click with another month the reference still shows the first one.
void TFrCadastros::Button264Click() {
    CadastroPagina* p = PaginaDaes;
    const QString ano = ComboBoxAnoCompetDae->currentText(), mes = ComboBoxMesCompetDae->currentText();
    p->Edit(QStringLiteral("COMPETENCIA"))->setText(text::TextoParaJanela(ano + QLatin1Char('/') + mes));
    // A reference already typed stays.
    QLineEdit* referencia = p->Edit(QStringLiteral("REFERENCIA"));
    if (referencia->text().isEmpty()) referencia->setText(mes + ano);
}

// A picker closed without a choice leaves both the code and its description as they were. The two
// are set together so that the label describes the code in the box.
void TFrCadastros::Button76Click() {
    const TCadRecEstadQzEmp r = JanelaSobDemanda(FrCadastros2).SelecionaReceitaEstadual();
    if (!r.Encontrado()) return;
    PaginaDaes->Edit(QStringLiteral("CODRECEITA"))->setText(QString::number(r.CODIGO));
    LabelDescReceitaDae->setText(text::TextoParaJanela(r.DESCRICAO));
}

// Sets or clears ACATADO in the selected rows after showing their codes for confirmation.
// Withdrawing writes NULL and not 0, so a withdrawn DAE looks like one never decided. With no grid
// data or no selection the user is told so and nothing else happens.
void TFrCadastros::AcataDaesSelecionados(bool acata) {
    ui::DBGrid* g = DBGrid38;
    if (!g->dataSource() || g->SelectedRows().isEmpty()) {
        ui::ShowMessage(QStringLiteral("selecione linha(s) abaixo"));
        return;
    }
    // Collecting the keys walks the selected rows: the current row comes
    // back before the list is read again.
    fb::Query* q = g->DataSet();
    const fb::Query::Bookmark atual = q->GetBookmark();
    QStringList chaves;
    const QString codigos = Rotinasfirebird::MontaFiltroLinhasGrid(g, QStringLiteral("CODIGO"), chaves);
    // The bookmark is tested first, because a position taken before the walk can be used only
    // while the data set still recognises it. This comes before the early return below, so the
    // user's row is restored even when no key was collected.
    if (q->BookmarkValid(atual)) q->GotoBookmark(atual);
    if (codigos.isEmpty()) return;
    try {
        if (Rotinasgerais::Pergunta((acata ? QStringLiteral("ACATA") : QStringLiteral("NÃO acata")) +
                                    QStringLiteral(" os DAEs selecionados abaixo, códigos \n") + codigos)) {
            // Any number of rows, in blocks of bound keys, in one unit.
            const QString comando = QStringLiteral("UPDATE AUD000_DAE\nSET\n") +
                                    (acata ? QStringLiteral("ACATADO = 1") : QStringLiteral("ACATADO = NULL")) +
                                    QStringLiteral("\nWHERE CODIGO IN( ") + Rotinasfirebird::MarcaChaves + QStringLiteral(" )");
            // The module is fetched inside the try block, so its absence is also reported under
            // this routine's name. The keys go in blocks, and the enclosing unit is what keeps a
            // failure in a later block from leaving the earlier ones changed.
            Tdmarquivos& dm = ModuloDaes();
            dm.Unidade([&] { Rotinasfirebird::AplicaListaChavesEmBlocos(dm.ibsql(), comando, chaves); });
        }
    } catch (const std::exception& e) {
        throw ErroCadastro(QStringLiteral("ERRO ROTINA TFrCadastros::AcataDaesSelecionados: ") + registros::TextoFalha(e));
    }
    // Yes or No: the list again, in its order, on its row.
    ReabreCadDaes(OrdemCadDaes);
}

// The type, 0 to 2, picks the folder, the suggested file name and the writer, so the two arrays
// and the final branches must keep the same order. Type 2, for example, suggests "Exporta Planilha
// DAES Pagos.CSV" in the spreadsheet folder and ends in ExportaCsvSemAspas.
void TFrCadastros::ExportaDaes(int tipo) {
    fb::Query* q = DBGrid38->dataSource() ? DBGrid38->DataSet() : nullptr;
    ui::FileDialog& dlg = ModuloDaes().SaveDialog1;
    const QString pastas[] = {Rotinasgerais::PastaExportaHtml(), Rotinasgerais::PastaExportaTxt(),
                              Rotinasgerais::PastaExportaExcel()};
    const char* nomes[] = {"EXP_DAES.HTML", "EXP_DAES.txt", "Exporta Planilha DAES Pagos.CSV"};
    dlg.InitialDir = pastas[tipo];
    dlg.FileName = QDir(dlg.InitialDir).filePath(QLatin1String(nomes[tipo]));
    if (tipo == 0) dlg.Filter = QStringLiteral("arquivos html (*.html *.php);;todos os arquivos (*.*)");
    if (!dlg.Execute()) return;
    if (!q) {
        ui::ShowMessage(QStringLiteral("nenhum registro encontrado na DataSet"));
        return;
    }
    if (tipo == 0) Rotinasgerais::ExportaHtml(dlg.FileName, *q, QStringLiteral("exporta DAES"), QStringLiteral("EXPORTA DAES"));
    else if (tipo == 1) Rotinasgerais::ExportaDataSetTxt(dlg.FileName, *q, false);
    else Rotinasgerais::ExportaCsvSemAspas(dlg.FileName, *q, false);
}

// Asks twice, first about the expected layout and then about the file chosen; a No, or a cancelled
// dialog, ends it quietly. Failures of the import leave here under the name of the button that
// began it, while an interruption by the user is no failure: ImportaArquivoDaes just returns 0.
void TFrCadastros::ImportaDaes(bool site) {
    const QString rotina = site ? QStringLiteral("ERRO ROTINA TFrCadastros::Button198Click: \n")
                                : QStringLiteral("ERRO ROTINA TFrCadastros::Button199Click: \n");
    if (!Rotinasgerais::Pergunta(site ? QStringLiteral("esta rotina importa arquivo txt/csv tratado e formatado, oriundo da "
                                                       "consulta de DAES do site da SEFAZ. Concorda")
                                      : QStringLiteral("esta rotina importa arquivo txt/csv com todos os campos da tabela. "
                                                       "Concorda")))
        return;
    Tdmarquivos& dm = ModuloDaes();
    dm.OpenDialog1.Filter = QStringLiteral("arquivos textos (*.txt *.csv);;todos os arquivos (*.*)");
    if (!dm.OpenDialog1.Execute()) return;
    const QString arquivo = dm.OpenDialog1.FileName;
    if (!Rotinasgerais::Pergunta(QStringLiteral("importa o arquivo \n") + arquivo)) return;
    try {
        ImportaArquivoDaes(arquivo, site);
    } catch (const std::exception& e) {
        throw ErroCadastro(rotina + registros::TextoFalha(e));
    }
}

int TFrCadastros::ImportaArquivoDaes(const QString& arquivo, bool site) {
    using namespace importadaes;
    // The work runs in a fixed order: read and check the file, reserve the import, clean up an
    // interrupted one, look for DAEs already stored, write on a worker thread, report. Questions
    // and widgets belong to the window's thread. The result is the number of rows written, 0 when
    // interrupted; a refused file ends in ErroCadastro.
    MemoLogDaes->clear();
    MemoLogDaes->setVisible(true);
    const auto registra = [this](const QString& t) { MemoLogDaes->appendPlainText(text::TextoParaJanela(t)); };
    const auto agora = [] { return QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")); };
    // Every way out of the import closes the file's log.
    struct Fim {
        // Called from the destructor, so the closing line is logged on a return and on an
        // exception alike. The object is declared after registra and agora, which its lambda holds
        // by reference, and so is destroyed before them; moving it above them would leave it using
        // dead objects.
        std::function<void()> f;
        ~Fim() { f(); }
    } fim{[&] { registra(QStringLiteral("fim ") + agora()); }};
    registra(QStringLiteral("arquivo ") + arquivo + QStringLiteral(" - início ") + agora());
    registra(site ? QStringLiteral("leiaute do site da SEFAZ: data; receita; competência; valor")
                  : QStringLiteral("leiaute com todos os campos da tabela: 15 campos"));
    // Taken once, before the worker starts, so the reader and the worker compare with the same
    // registration and the worker never touches the global servico.
    const QString inscricao = InscricaoEstab();
    // A last line without its end is read as the others when its last field
    // is whole (refused otherwise), and named in the log and the summary.
    Leitura lidas;
    if (!LeArquivo(arquivo, site ? Leiaute::Site : Leiaute::Completo, inscricao, lidas)) {
        const QString t = QStringLiteral("arquivo [") + arquivo + QStringLiteral("] não pode ser lido");
        registra(t);
        throw ErroCadastro(t);
    }
    // The layout is read back from the result because LeArquivo can settle on another than the one
    // asked for: a file recognised as this register's own export comes back as Exportado.
    if (lidas.leiaute == Leiaute::Exportado)
        registra(QStringLiteral("arquivo exportado por este cadastro: lido pelas colunas do seu cabeçalho"));
    registra(QString::number(lidas.relatorio.Linhas()) + QStringLiteral(" linha(s) no arquivo, ") +
             QString::number(lidas.vazias) + QStringLiteral(" vazia(s) ignorada(s)"));
    // Every line checked first: one bad line, nothing written.
    if (!lidas.recusas.isEmpty()) {
        for (const QString& r : lidas.recusas) registra(r);
        registra(QString::number(lidas.recusas.size()) + QStringLiteral(" linha(s) recusada(s): nenhum DAE foi importado"));
        // The message is kept to a readable size while the log receives every refusal. With 23 bad
        // lines the message shows the first 20 and "... e mais 3", and the log holds the 23.
        constexpr int kNaMensagem = 20;
        QStringList mostradas = lidas.recusas.mid(0, kNaMensagem);
        if (lidas.recusas.size() > kNaMensagem)
            mostradas << QStringLiteral("... e mais ") + QString::number(lidas.recusas.size() - kNaMensagem) +
                             QStringLiteral(" linha(s) recusada(s) (ver o registro do arquivo na página)");
        throw ErroCadastro(QStringLiteral("arquivo [") + arquivo + QStringLiteral("] recusado, nenhum DAE foi importado:\n") +
                           mostradas.join(QLatin1Char('\n')));
    }
    for (const QString& a : lidas.avisos) registra(a);
    Tdmarquivos& dm = ModuloDaes();
    if (!dm.db()) throw ErroCadastro(QStringLiteral("banco de dados da auditoria não está aberto"));
    // One DAE import at a time on the database, whichever program runs it,
    // from the test for DAEs already stored to the end of the writing.
    ReservaImportacao reserva(dm.db()->params(), QStringLiteral("AUD000_DAE"));
    // A reservation that is denied stops the import before anything is read from or written to the
    // table, and its Motivo goes both to the log and to the message. The object lives to the end
    // of this method, so the writing below happens while it is held.
    if (!reserva.Reserva(QStringLiteral("arquivo ") + QFileInfo(arquivo).fileName())) {
        registra(reserva.Motivo);
        throw ErroCadastro(QStringLiteral("arquivo [") + arquivo + QStringLiteral("] não importado, nenhum DAE foi gravado: ") +
                           reserva.Motivo);
    }
    // What an interrupted DAE import left is cleaned up first, said in the
    // wait window, whose "Cancela" stops it, and kept in the page's log.
    QStringList ditoNaLimpeza;
    const bool limpou = reserva.LimpaInterrompida({QStringLiteral("AUD000_DAE")}, AvisoNaJanelaAguarde(ditoNaLimpeza),
                                                  ContinuaNaJanelaAguarde());
    // Copied before the result is tested, so the log also keeps what was said during a cleanup
    // that the user cancelled.
    for (const QString& t : std::as_const(ditoNaLimpeza)) registra(t);
    if (!limpou) {
        registra(ReservaImportacao::TextoLimpezaCancelada());
        throw ErroCadastro(QStringLiteral("arquivo [") + arquivo + QStringLiteral("] não importado, nenhum DAE foi gravado: ") +
                           ReservaImportacao::TextoLimpezaCancelada());
    }
    // Lines equal to a DAE already stored: one question for all of them,
    // read as the database holds them now.
    QSet<QString> gravados;
    {
        // A transaction of its own, started here, sees the rows committed up to now, where one
        // opened earlier might show an older state. It ends with this block, so none of it is held
        // open while the user answers the question below. Inside the block its name hides the
        // agora lambda.
        fb::Transaction agora(*dm.db());
        agora.StartTransaction();
        fb::Query q(*dm.db(), &agora);
        // The whole table is read, not just the establishment in hand. A DAE is taken as equal by
        // these five values; the document number is not among them, so two DAEs that differ in
        // CODDAE alone count as the same. The order of the columns must follow the arguments of
        // Identidade.
        q.setSql(QStringLiteral("SELECT INSCRICAO, COMPETENCIA, DATA, CODRECEITA, TOTAL FROM AUD000_DAE"));
        q.Open();
        const fb::Query& c = q;
        for (; !q.Eof(); q.Next())
            gravados.insert(Identidade(c.Fields(0).value(), c.Fields(1).value(), c.Fields(2).value(), c.Fields(3).value(),
                                       c.Fields(4).value()));
        q.Close();
        agora.Commit();
    }
    QStringList repetidas;
    for (const LinhaDae& l : lidas.linhas)
        if (gravados.contains(Identidade(l))) repetidas << QString::number(l.numero);
    // One answer covers the whole file. Yes leaves the repeated lines out, No imports them along
    // with the rest, and without repetitions nothing is asked and the flag stays false.
    bool pula = false;
    if (!repetidas.isEmpty())
        pula = Rotinasgerais::Pergunta(QString::number(repetidas.size()) +
                                       QStringLiteral(" linha(s) iguais a DAEs já cadastrados (linhas ") +
                                       repetidas.join(QStringLiteral(", ")) + QStringLiteral("). Pula essas linhas"));
    for (const QString& n : std::as_const(repetidas))
        registra(QStringLiteral("linha ") + n +
                 (pula ? QStringLiteral(": igual a um DAE já cadastrado, não importada")
                       : QStringLiteral(": igual a um DAE já cadastrado, importada assim mesmo")));
    const QSet<QString> pular(repetidas.begin(), repetidas.end());
    // Holds pointers into lidas.linhas, so that list must not change while the worker runs. With
    // 10 lines read and 3 of them repeated, a Yes leaves 7 here and a No leaves 10.
    QList<const LinhaDae*> aGravar;
    for (const LinhaDae& l : lidas.linhas)
        if (!pula || !pular.contains(QString::number(l.numero))) aGravar << &l;

    // The rows go in on a connection of the worker's own, in one unit: an
    // interruption or a refusal undoes every row of the file.
    const int total = int(aGravar.size());
    // Just the parameters are taken from the window's connection: the worker opens its own
    // database with them, so the two threads never share a connection or a transaction.
    const fb::ConnectParams parametros = dm.db()->params();
    // The worker fills these through references without a lock. That holds because this thread
    // reads them only after the wait for the worker is over; the one value both sides use
    // meanwhile is the atomic InterrompeDaes.
    int gravadas = 0, outraInscricao = 0;
    bool interrompida = false;
    QString falha;
    int emGravacao = 0;  // the line whose row is being written
    // Progress is posted about a hundred times however large the file is, to spare the event
    // queue: 1250 rows give a step of 12. Below 100 rows the division gives 0, and the minimum of
    // 1 prevents a remainder by zero in the loop.
    const int passo = qMax(1, total / 100);
    const auto andamento = [this](int feitas, int de) {
        // Widgets may be touched only by the window's thread, so the worker queues the update. The
        // counts are captured by value because the worker has moved on by the time the update
        // runs.
        QMetaObject::invokeMethod(
            this,
            [this, feitas, de] {
                ProgressBarDaes->setRange(0, qMax(1, de));
                ProgressBarDaes->setValue(feitas);
                LabelLinhasDaes->setText(QString::number(feitas) + QStringLiteral(" de ") + QString::number(de));
            },
            Qt::QueuedConnection);
    };
    // The body of the worker thread. A standard exception must not leave it, as it would end the
    // program, so it is turned into the text falha, which the window's thread raises again as
    // ErroCadastro once the worker is done.
    const auto trabalho = [&] {
        fb::Database db(parametros);
        try {
            db.Open();
            fb::Transaction tr(db);
            // A row that meets another program's open write waits for it a
            // second at a time, hearing "Interrompe".
            EsperaGravacao outroPrograma;
            outroPrograma.Continua = [this] { return !InterrompeDaes.load(); };
            outroPrograma.Aviso = AvisoNaJanelaAguarde();
            // Must come before StartTransaction: Firebird fixes how long a transaction waits for a
            // lock when the transaction starts.
            outroPrograma.Aplica(tr);
            tr.StartTransaction();
            try {
                {
                    // One statement prepared once, every value bound as what it is.
                    QStringList colunas, lugares;
                    for (int c = 0; c < NumeroColunas; ++c) {
                        colunas << QLatin1String(NomeColuna(c));
                        lugares << QStringLiteral("?");
                    }
                    // The column list and the question marks come from the same loop, so their
                    // count and order match the values bound below. CODIGO comes from the
                    // generator, which a rollback does not turn back: an interrupted import leaves
                    // gaps in the codes. The enclosing block releases the statement before the
                    // transaction ends.
                    fb::BoundCommand insere(db, tr,
                                            QStringLiteral("INSERT INTO AUD000_DAE ( CODIGO, ") +
                                                colunas.join(QStringLiteral(", ")) +
                                                QStringLiteral(" ) VALUES ( GEN_ID( GEN_AUD000_DAE, 1 ), ") +
                                                lugares.join(QStringLiteral(", ")) + QStringLiteral(" )"));
                    std::vector<fb::Value> valores(NumeroColunas);
                    for (const LinhaDae* l : std::as_const(aGravar)) {
                        // An optional hook, given the number of rows already written. It runs
                        // before the interruption test, so a stop requested inside it takes effect
                        // before this row is sent.
                        if (AoGravarLinhaDae) AoGravarLinhaDae(gravadas);
                        if (InterrompeDaes.load()) {
                            interrompida = true;
                            break;
                        }
                        std::copy(l->valores, l->valores + NumeroColunas, valores.begin());
                        // Set just around the Execute, so a failure there is reported with its
                        // line in the file, as "linha 17: ...", while one in the connection or the
                        // commit carries no line number.
                        emGravacao = l->numero;
                        insere.Execute(valores);
                        emGravacao = 0;
                        ++gravadas;
                        const fb::Value& i = l->valores[INSCRICAO];
                        // Rows of another registration, or without one, are written too, but the
                        // list shows the establishment in hand; the count lets the summary explain
                        // why they do not appear.
                        if (i.isNull() || QString::number(i.toInt64()) != inscricao) ++outraInscricao;
                        if (gravadas % passo == 0) andamento(gravadas, total);
                    }
                }
                if (interrompida) tr.Rollback();
                else tr.Commit();
            } catch (...) {
                // Tested first because the exception may arrive when the transaction is no longer
                // open. If the wait for another program was cancelled, the exception is merely the
                // way out of that wait, so it becomes an interruption and is not reported as a
                // failure.
                if (tr.InTransaction()) tr.Rollback();
                // Stopped while a row waited: as between rows.
                if (!outroPrograma.Cancelada()) throw;
                interrompida = true;
            }
        } catch (const std::exception& e) {
            falha = (emGravacao > 0 ? QStringLiteral("linha ") + QString::number(emGravacao) + QStringLiteral(": ") : QString()) +
                    registros::TextoFalha(e);
        }
        try {
            if (db.Connected()) db.Close();
        } catch (const std::exception& e) {
            if (falha.isEmpty()) falha = registros::TextoFalha(e);
        }
    };

    // While it runs only "Interrompe" answers on this page.
    InterrompeDaes = false;
    ProgressBarDaes->setRange(0, qMax(1, total));
    ProgressBarDaes->setValue(0);
    LabelLinhasDaes->setText(QStringLiteral("0 de ") + QString::number(total));
    QList<QWidget*> parados;
    // Only the buttons enabled at this moment are remembered, because the same list is enabled
    // again afterwards. Without the test, buttons kept disabled for good, such as
    // ButtonAssociaNotasDae, would come back enabled after an import.
    for (QPushButton* b : PaginaDaes->findChildren<QPushButton*>())
        if (b != ButtonInterrompeDae && b->isEnabled()) parados << b;
    parados << PaginaDaes->Grade;
    for (QWidget* w : std::as_const(parados)) w->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{ProgressBarDaes, LabelLinhasDaes, ButtonInterrompeDae})
        w->setVisible(true);
    {
        // QThread::create does not start the thread; it is handed to EsperaTrabalho together with
        // the way to request a stop. The worker holds this method's locals by reference and a
        // running QThread must not be destroyed, so the thread has to be finished before this
        // block ends.
        std::unique_ptr<QThread> fio(QThread::create(trabalho));
        EsperaTrabalho(*fio, [this] { InterrompeDaes = true; });
    }
    // The progress the worker posted before it ended.
    QCoreApplication::processEvents();
    for (QWidget* w : std::initializer_list<QWidget*>{ProgressBarDaes, LabelLinhasDaes, ButtonInterrompeDae})
        w->setVisible(false);
    for (QWidget* w : std::as_const(parados)) w->setEnabled(true);

    if (!falha.isEmpty()) {
        registra(falha);
        registra(QStringLiteral("nenhum DAE do arquivo foi gravado"));
        throw ErroCadastro(falha);
    }
    if (interrompida) {
        const QString t = QStringLiteral("importação do arquivo [") + arquivo +
                          QStringLiteral("] interrompida: nenhum DAE do arquivo foi gravado");
        // gravadas counts the rows already sent and so is also the position of the next one:
        // stopped after 3 rows, the log names the file line of aGravar[3]. That line number can
        // differ from the position, since empty and skipped lines are not in the list.
        registra(QStringLiteral("interrompida antes da linha ") + QString::number(aGravar.value(gravadas)->numero) +
                 QStringLiteral(": ") + QString::number(gravadas) + QStringLiteral(" DAE(s) enviado(s) e desfeito(s)"));
        registra(t);
        ui::ShowMessage(t);
        return 0;
    }
    AbreCadDaes(QString());
    QString resumo = QStringLiteral("arquivo [") + arquivo + QStringLiteral("]: ") + QString::number(gravadas) +
                     QStringLiteral(" DAE(s) importado(s)");
    if (pula) resumo += QStringLiteral("\nlinhas iguais a DAEs já cadastrados, não importadas: ") + repetidas.join(QStringLiteral(", "));
    if (outraInscricao > 0)
        resumo += QStringLiteral("\nde outra inscrição estadual (gravados, fora desta lista): ") + QString::number(outraInscricao);
    if (lidas.vazias > 0) resumo += QStringLiteral("\nlinhas vazias ignoradas: ") + QString::number(lidas.vazias);
    for (const QString& a : lidas.avisos) resumo += QLatin1Char('\n') + a;
    // The reader's warnings went into the log before the writing began, so the lines of the
    // summary that repeat them are shown to the user but not logged again.
    for (const QString& r : resumo.split(QLatin1Char('\n')))
        if (!lidas.avisos.contains(r)) registra(r);
    ui::ShowMessage(resumo);
    return gravadas;
}

// The query of an earlier visit is released before the grid receives the new one, which is chosen
// by the digits of the registration with no order given. The page comes to the front last, when
// its list is ready.
void TFrCadastros::Button61Click() {
    if (!dmarquivosapl) throw ErroCadastro(QStringLiteral("módulo de consultas da aplicação inexistente"));
    consulta::QueryPool::LiberaGrade(DBGridZufDaes);
    DBGridZufDaes->setDataSource(dmarquivosapl->Zuf_DaesContribPorData(InscricaoEstab(), QString()));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGridZufDaes, 150);
    if (ui::PageControl* tab11 = Controle(QStringLiteral("PageControlTab11"))) tab11->setActivePage(DBGridZufDaes->parentWidget());
}

// Releases the ZUF query on leaving its page and reads the register again in the order it had, so
// a return without a transfer keeps the user's sorting.
void TFrCadastros::BitBtn61Click() {
    consulta::QueryPool::LiberaGrade(DBGridZufDaes);
    AbreCadDaes(OrdemCadDaes);
}

// The transfer reads from the grid's query, so the query is released only afterwards. Without an
// open list the click does nothing. The register is read again at the end so that transferred DAEs
// show up in it.
void TFrCadastros::Button67Click() {
    fb::Query* q = DBGridZufDaes->dataSource() ? DBGridZufDaes->DataSet() : nullptr;
    if (!q || !q->Active()) return;
    // Every listed row; the module says how it went.
    ModuloDaes().PassaDaesParaEmpresa(*q);
    consulta::QueryPool::LiberaGrade(DBGridZufDaes);
    AbreCadDaes(QString());
}
