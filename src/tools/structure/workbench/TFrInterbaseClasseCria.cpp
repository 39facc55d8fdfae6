// The page "Usando Classe": the table-creating class of the listed tables,
// its trace file and its save.

#include "common/CadastroPagina.h"
#include "common/Rotinasgerais.h"
#include "tools/structure/metadata/EstruturaTabela.h"
#include "tools/structure/metadata/TiposCampo.h"
#include "tools/structure/shell/IniArquivos.h"
#include "tools/structure/workbench/TFrInterbase.h"
#include "tools/structure/workbench/TextoClasseCria.h"
#include "ui/CaixaEditavel.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/EscritorArquivo.h"

#include <QCheckBox>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextStream>
#include <QVBoxLayout>

#include <memory>

namespace pranchelo {

namespace {

// Builds a page of the workbench window and turns the tables listed in ListBox1 into C++ source
// and header text. Generating puts the source in Memo5 and the header in Memo6, where the user can
// edit them; saving reads those same two boxes back, so what is saved is what they hold at that
// moment. Text goes in through Escreve and comes out through Linhas. Generating reads the database
// db, while saving needs only the boxes and the configuration file.
QStringList Tabelas(const QListWidget* lista) {
    QStringList t;
    for (int i = 0; i < lista->count(); ++i) t << lista->item(i)->text();
    return t;
}

// A text made or read into a box the user edits: whole and editable when
// the box holds it, else shown in part and read-only, and then never
// given back (Linhas refuses it). A box read-only of its own stays so.
void Escreve(QPlainTextEdit* memo, const QStringList& linhas) {
    // Taken before the new text goes in, since placing it can change the read-only state. A box
    // locked because its last text was cut does not count as read-only of its own, so a whole text
    // can make it editable again.
    const bool soLeitura = memo->isReadOnly() && ui::TextoInteiro(memo);
    ui::PoeTextoEditavel(memo, linhas.join(QLatin1Char('\n')));
    if (soLeitura) memo->setReadOnly(true);
}

// An empty box gives no lines at all, where split alone would give one empty line. A final line
// break does count: "a\n" gives "a" and an empty line.
QStringList Linhas(const QPlainTextEdit* m) {
    if (!ui::TextoInteiro(m))
        throw Rotinasgerais::Erro(ui::RecusaTextoCortado(QStringLiteral("gravado nem executado")));
    const QString texto = m->toPlainText();
    return texto.isEmpty() ? QStringList() : texto.split(QLatin1Char('\n'));
}

// The caller owns the fallback: proprio is filled only when IniArquivos is null, and it must live
// as long as the returned reference is used.
ini::IniFile& Configuracao(std::unique_ptr<ini::IniFile>& proprio) {
    if (IniArquivos) return *IniArquivos;
    proprio = std::make_unique<ini::IniFile>(CaminhoArquivosCfg());
    return *proprio;
}

QString TrocaExtensao(const QString& caminho, const char* extensao) {
    return CaminhoSemExtensao(caminho) + QLatin1String(extensao);
}

}  // namespace

void TFrInterbase::MontaPaginaUsandoClasse(QWidget* pagina) {
    auto* l = new QVBoxLayout(pagina);
    auto* f = new QFormLayout;
    Edit7 = new QLineEdit(QStringLiteral("IbTabelas"), pagina);
    Edit7->setObjectName(QStringLiteral("Edit7"));
    auto* rotulo = new QLabel(QStringLiteral("Nome para a objeto"), pagina);
    rotulo->setBuddy(Edit7);
    f->addRow(rotulo, Edit7);
    l->addLayout(f);
    auto* barra = new QHBoxLayout;
    // The object name given to each button is the same as the member that holds it.
    const auto botao = [pagina](const char* nome, const QString& texto) {
        auto* b = new QPushButton(texto, pagina);
        b->setObjectName(QLatin1String(nome));
        return b;
    };
    BtCriarTextoClasseCria = botao("BtCriarTextoClasseCria", QStringLiteral("Criar Firebird"));
    BtSalvarTextoClasseCria = botao("BtSalvarTextoClasseCria", QStringLiteral("&Salvar"));
    Button28 = botao("Button28", QStringLiteral("teste"));
    CheckBox3 = new QCheckBox(QStringLiteral("Usar obj.servico"), pagina);
    CheckBox3->setObjectName(QStringLiteral("CheckBox3"));
    CheckBox4 = new QCheckBox(QStringLiteral("Ajusta Tabelas"), pagina);
    CheckBox4->setObjectName(QStringLiteral("CheckBox4"));
    // The list type is spelled out because buttons and check boxes are different pointer types,
    // from which no common element type would be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{BtCriarTextoClasseCria, BtSalvarTextoClasseCria, Button28, CheckBox3, CheckBox4})
        barra->addWidget(w);
    barra->addStretch();
    l->addLayout(barra);
    auto* abas = new ui::PageControl(pagina);
    abas->setObjectName(QStringLiteral("PageControlUsandoClasse"));
    auto* aba = new QWidget;
    aba->setObjectName(QStringLiteral("TabSheet54"));
    abas->addPage(aba, QStringLiteral("Andamento"));
    Memo25 = new QPlainTextEdit(aba);
    Memo25->setObjectName(QStringLiteral("Memo25"));
    Memo25->setLineWrapMode(QPlainTextEdit::NoWrap);
    (new QVBoxLayout(aba))->addWidget(Memo25);
    l->addWidget(abas, 1);
    connect(BtCriarTextoClasseCria, &QPushButton::clicked, this, [this] { BtCriarTextoClasseCriaClick(); });
    connect(BtSalvarTextoClasseCria, &QPushButton::clicked, this, [this] { BtSalvarTextoClasseCriaClick(); });
    connect(Button28, &QPushButton::clicked, this, [this] { Button28Click(); });
}

void TFrInterbase::CriaFuncoesCriaTabela(QStringList& linhas) {
    PageControl7->setActivePage(TabCpp);
    // The namespace is needed to reach the free function, since the plain name would find this
    // method. It fills the caller's list directly, so lines added before an exception remain
    // available to Button28Click.
    pranchelo::CriaFuncoesCriaTabela(db, Tabelas(ListBox1), Edit6->text(), linhas);
}

void TFrInterbase::Button28Click() {
    Memo5->clear();
    // Declared outside the try so that the handler can still show it.
    QStringList linhas;
    try {
        CriaFuncoesCriaTabela(linhas);
    } catch (...) {
        // What was written before the failure stays in the memo.
        Escreve(Memo5, linhas);
        // Rethrows the same exception with its type intact, so the caller still learns of the
        // failure.
        throw;
    }
    Escreve(Memo5, linhas);
}

void TFrInterbase::BtCriarTextoClasseCriaClick() {
    // The domains are read first, so that a closed database fails before
    // the system-tables test.
    TDomains domains;
    domains.CarregaDomains(db);
    if (CheckBox8->isChecked()) {
        ui::dialogs().Message(QStringLiteral("não posso realizar tal operação com a opção \"Abrir com System Tables\" na "
                                             "abertura do banco de dados"));
        // The page changes between the two messages, so that the second, which points to the
        // option "acima", is read with the first page in front.
        PageControl1->setActivePageIndex(0);
        ui::dialogs().Message(QStringLiteral("desmarque a opção \"Abrir com System Tables\" acima"));
        CheckBox8->setFocus();
        return;
    }
    // The trace gathered, then written through the one writing.
    QString traco;
    // The stream writes into traco through a pointer, so traco is declared first and outlives it.
    QTextStream saida(&traco);
    Memo25->clear();
    Memo25->appendPlainText(QStringLiteral("//") + QString(75, QLatin1Char('-')));
    OpcoesClasseCria op;
    op.classe = Edit6->text();
    op.objeto = Edit7->text();
    op.arquivoDb = Edit2->text();
    op.senha = EdSenha->text();
    op.servico = CheckBox3->isChecked();
    op.ajusta = CheckBox4->isChecked();
    QStringList fonte, cabecalho;
    PageControl7->setActivePage(TabCpp);
    // Works on local lists: an exception here leaves the previous text in Memo5 and Memo6, unlike
    // Button28Click, which shows a partial result.
    TextoClasseCria(db, domains, Tabelas(ListBox1), op, saida, fonte, cabecalho);
    saida.flush();
    // The trace has the same path on each run. If it cannot be written, the error is thrown before
    // the new texts reach the boxes.
    if (QString erro; !text::GravaArquivo(Rotinasgerais::PastaTmp() + QStringLiteral("/aaaa.txt"), traco,
                                          text::Codificacao::Utf8, &erro))
        throw Rotinasgerais::Erro(erro);
    Escreve(Memo5, fonte);
    Escreve(Memo6, cabecalho);
}

void TFrInterbase::BtSalvarTextoClasseCriaClick() {
    // Both boxes are read before anything is asked, so a cut text in either one ends the save at
    // once.
    QStringList fonte = Linhas(Memo5);
    QStringList cabecalho = Linhas(Memo6);
    // A second save would write a second guard and include line.
    if (ClasseCriaJaSalva(cabecalho)) {
        ui::dialogs().Message(QStringLiteral("Este arquivo já foi salvo. Precisa excluir as linhas 1 e 2 do *.h e 1 do *.cpp "
                                             "para salvá-lo novamente"));
        return;
    }
    std::unique_ptr<ini::IniFile> proprio;
    ini::IniFile& ini = Configuracao(proprio);
    // Opens the dialog in the folder of the last save, or in the application's folder when none is
    // recorded.
    const QString pasta = ini.ReadString(QStringLiteral("DIRETORIOS"), QStringLiteral("SALVA_CRIA_FIREBIRD"),
                                         Rotinasgerais::DiretorioAplicacao());
    const QString escolhido = ui::dialogs().SaveFile(QStringLiteral("Salvar"), pasta, QString(),
                                                     QStringLiteral("arquivos fontes cpp (*.cpp);;todos os arquivos (*.*)"));
    if (escolhido.isEmpty()) return;
    // Recorded as soon as a name is chosen, so the folder is kept even if the user then declines
    // to overwrite.
    ini.WriteString(QStringLiteral("DIRETORIOS"), QStringLiteral("SALVA_CRIA_FIREBIRD"), DiretorioComSeparador(escolhido));
    // Both names come from one stem, whatever extension was chosen: tabelas.txt gives tabelas.cpp
    // and tabelas.h.
    const QString S = TrocaExtensao(escolhido, ".cpp");
    const QString H = TrocaExtensao(escolhido, ".h");
    // Each existing file is asked about separately, and one refusal ends the save with neither
    // file written and the boxes unchanged.
    for (const QString& n : {S, H})
        if (Rotinasgerais::ExisteArquivo(n) &&
            !Rotinasgerais::Pergunta(QStringLiteral("arquivo ") + n + QStringLiteral(" já existe. Grava sobre ele")))
            return;
    // Changes both lists in place, using the header's name. It must come after the
    // ClasseCriaJaSalva test, which looks for a header already prepared this way.
    PreparaTextosClasseCria(H, fonte, cabecalho);
    PageControl7->setActivePage(TabCpp);
    Escreve(Memo5, fonte);
    Escreve(Memo6, cabecalho);
    // The pair is one save: a character either file cannot hold is said
    // before the first is written.
    Rotinasgerais::RecusaForaDaCp1252(S, fonte);
    Rotinasgerais::RecusaForaDaCp1252(H, cabecalho);
    Rotinasgerais::GravaLinhasTexto(S, fonte);
    Rotinasgerais::GravaLinhasTexto(H, cabecalho);
    // Reached only once both writes have returned without an exception.
    for (QWidget* w : {static_cast<QWidget*>(Memo5), static_cast<QWidget*>(Memo6)}) registros::MarcaPreenchido(w);
}

}  // namespace pranchelo
