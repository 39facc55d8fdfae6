// The page "   Cria Textos SPED    ": from a list of table names, one a
// register of the SPED files (each ending in its four-character code), the
// texts of a table-creating class and of an import module, into ten memos.

#include "common/Rotinasgerais.h"
#include "common/RotinasgeraisArquivos.h"
#include "text/Cp1252.h"
#include "text/LeitorLinhas.h"
#include "tools/structure/workbench/TFrInterbase.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pranchelo {

namespace {

// Built on the first call and shared afterwards. Two slashes and 75 dashes make a comment line of
// 77 characters, which opens every generated function that has a body.
const QString& SeparadorCurto() {
    static const QString s = QStringLiteral("//") + QString(75, QLatin1Char('-'));
    return s;
}

// The register code: the table name's last four characters.
QString Registro(const QString& t) { return UltimosCaracteres(t, 4); }

// The generated lines are kept as narrow literals, and this is the one place where their bytes are
// read as UTF-8. A literal with accents added to the tables below keeps its characters as long as
// it passes through here.
QString Fixo(const char* texto) { return QString::fromUtf8(texto); }

// Adds a tab to the given control and returns the editor placed on it. The caption also serves as
// the page's object name. The caller keeps the returned pointer in a member, since Button23Click
// reaches the editors through those members and not by name.
QPlainTextEdit* MemoEm(ui::PageControl* abas, const char* pagina, const char* nome) {
    auto* p = new QWidget;
    p->setObjectName(QLatin1String(pagina));
    abas->addPage(p, QString::fromUtf8(pagina));
    auto* m = new QPlainTextEdit(p);
    m->setObjectName(QLatin1String(nome));
    // Generated code is meant to be copied line by line, so a long line scrolls sideways instead
    // of folding onto a second row.
    m->setLineWrapMode(QPlainTextEdit::NoWrap);
    (new QVBoxLayout(p))->addWidget(m);
    return m;
}

}  // namespace

// Creates the widgets that both click handlers read through members (ListBox2, Edit42 to Edit44,
// Memo35 to Memo44), so it has to run before either handler. The list and its load button go on
// the left. The three names and the result tabs go on the right, which takes the spare width.
void TFrInterbase::MontaPaginaSped(QWidget* pagina) {
    auto* h = new QHBoxLayout(pagina);
    auto* esquerda = new QVBoxLayout;
    h->addLayout(esquerda);
    ListBox2 = new QListWidget(pagina);
    ListBox2->setObjectName(QStringLiteral("ListBox2"));
    // A starting list, replaced whole when Button24Click loads a file. Each name is stored with a
    // tab after it, so an item's text is not yet a table name: Button23Click passes it through
    // Trim before building anything from it.
    for (const char* t : {"EFD_ICMS_0000", "EFD_ICMS_0001", "EFD_ICMS_0005", "EFD_ICMS_0015", "EFD_ICMS_0100", "EFD_ICMS_0150",
                          "EFD_ICMS_0175", "EFD_ICMS_0190"})
        ListBox2->addItem(text::TextoParaJanela(QLatin1String(t) + QLatin1Char('\t')));
    auto* lista = new QLabel(QStringLiteral("Tabelas"), pagina);
    lista->setBuddy(ListBox2);
    esquerda->addWidget(lista);
    esquerda->addWidget(ListBox2, 1);
    Button24 = new QPushButton(QStringLiteral("Ler TXT"), pagina);
    Button24->setObjectName(QStringLiteral("Button24"));
    esquerda->addWidget(Button24);

    auto* direita = new QVBoxLayout;
    h->addLayout(direita, 1);
    auto* nomes = new QHBoxLayout;
    // Each row holds the address of the member that will own the box, so the loop below can both
    // create the editor and store it. The defaults show where the values end up: Edit42 stands
    // before "::" in the generated methods, Edit43 before "->" in the database calls, and Edit44
    // is the namespace of the register constants.
    const struct {
        const char* grupo;
        const char* nome;
        const char* valor;
        QLineEdit** caixa;
    } caixas[] = {{" Nome do Form ", "Edit42", "TFrInterbase", &Edit42},
                  {" Nome do módulo dmdb ", "Edit43", "dmdb", &Edit43},
                  {" Nome  do namespace", "Edit44", "NomeTabEFD_ICMS", &Edit44}};
    for (const auto& c : caixas) {
        auto* campo = new QVBoxLayout;
        *c.caixa = new QLineEdit(QString::fromUtf8(c.valor), pagina);
        (*c.caixa)->setObjectName(QLatin1String(c.nome));
        auto* rotulo = new QLabel(QString::fromUtf8(c.grupo), pagina);
        rotulo->setBuddy(*c.caixa);
        campo->addWidget(rotulo);
        campo->addWidget(*c.caixa);
        nomes->addLayout(campo);
    }
    Button23 = new QPushButton(QStringLiteral("Cria"), pagina);
    Button23->setObjectName(QStringLiteral("Button23"));
    nomes->addWidget(Button23);
    direita->addLayout(nomes);

    auto* PageControl4 = new ui::PageControl(pagina);
    PageControl4->setObjectName(QStringLiteral("PageControl4"));
    direita->addWidget(PageControl4, 1);
    // Makes one outer tab with a page control of its own inside, and returns the inner one for
    // MemoEm to fill. It captures by reference, which holds because it is called only while this
    // method runs.
    auto grupo = [&](const char* legenda) {
        auto* p = new QWidget;
        PageControl4->addPage(p, QString::fromUtf8(legenda));
        auto* abas = new ui::PageControl(p);
        (new QVBoxLayout(p))->addWidget(abas);
        return abas;
    };
    ui::PageControl* classe = grupo("  Classe TIbTabelas  ");
    Memo35 = MemoEm(classe, "  Funções CriaTabela  ", "Memo35");
    Memo36 = MemoEm(classe, "  Tabelas Esperadas  ", "Memo36");
    Memo37 = MemoEm(classe, "  Chama Função CriaTabela1  ", "Memo37");
    Memo38 = MemoEm(classe, "  Chama Função CriaTabela2  ", "Memo38");
    Memo39 = MemoEm(classe, "  Header função  ", "Memo39");
    ui::PageControl* importa = grupo("  Modulo Importa  ");
    Memo40 = MemoEm(importa, "  Parte if  ", "Memo40");
    Memo41 = MemoEm(importa, "  Corpo da Função  ", "Memo41");
    Memo42 = MemoEm(importa, "  H da função  ", "Memo42");
    ui::PageControl* geral = grupo("  Geral  ");
    Memo43 = MemoEm(geral, "  Declaração de Variáveis cpp  ", "Memo43");
    Memo44 = MemoEm(geral, "  Declaração de Variáveis h  ", "Memo44");

    // Passing this as the context object ends the connection when the form is destroyed, so the
    // lambda cannot run on a form that is gone.
    connect(Button23, &QPushButton::clicked, this, [this] { Button23Click(); });
    connect(Button24, &QPushButton::clicked, this, [this] { Button24Click(); });
}

// Remakes all ten texts from the current list and the three name boxes. Every table goes through
// the ten TextoSped methods, each appending to its own list of lines, and the lists reach the
// editors at the end. With no tables, nine editors stay blank and Memo44 holds just the opening
// and closing lines of the namespace.
void TFrInterbase::Button23Click() {
    // The order here must match that of linhas below, because the final loop pairs them by index:
    // position 5 is Memo40 here and l40 there. A text added to one array has to be added to the
    // other at the same place, and the loop's limit of 10 raised.
    QPlainTextEdit* const memos[] = {Memo35, Memo36, Memo37, Memo38, Memo39, Memo40, Memo41, Memo42, Memo43, Memo44};
    for (QPlainTextEdit* m : memos) m->clear();
    // The TextoSped methods read this member for their indentation, so it is set before the first
    // of them is called. Lines nested one level deeper use it twice, giving eight spaces.
    RecuoSped = QStringLiteral("    ");
    QStringList l35, l36, l37, l38, l39, l40, l41, l42, l43, l44;
    // Memo44 is the one text with a frame around the tables' lines: this line opens the namespace
    // before the loop, and the brace added after the loop closes it.
    l44 << QStringLiteral("namespace ") + Edit44->text() << QStringLiteral("{");
    for (int i = 0; i < ListBox2->count(); ++i) {
        const QString t = Rotinasgerais::Trim(ListBox2->item(i)->text());
        TextoSpedCriaTabela(t, l35);
        TextoSpedTabEsperada(t, l36);
        TextoSpedChamaCriaTabela1(t, l37);
        TextoSpedChamaCriaTabela2(t, l38);
        TextoSpedHeaderCriaTabela(t, l39);
        TextoSpedVarRegCpp(t, l43);
        TextoSpedVarRegH(t, l44);
        // The first table starts the chain with "if" and the later ones continue it with "else
        // if", so the pasted lines form a single statement.
        TextoSpedParteIf(t, l40, i > 0);
        TextoSpedImporta(t, l41);
        TextoSpedHeaderImporta(t, l42);
    }
    l44 << QStringLiteral("}");
    const QStringList* const linhas[] = {&l35, &l36, &l37, &l38, &l39, &l40, &l41, &l42, &l43, &l44};
    for (int i = 0; i < 10; ++i) memos[i]->setPlainText(text::TextoParaJanela(linhas[i]->join(QLatin1Char('\n'))));
}

// Writes a method that creates one table with four fixed columns, then its primary key and its
// generator, and then commits and starts a new transaction. The generated body takes the table's
// name from TabEsperadas->Strings[ix], not from its own name, so the ix it is called with must be
// that table's position in the list.
void TFrInterbase::TextoSpedCriaTabela(const QString& t, QStringList& l) {
    l << SeparadorCurto() << QStringLiteral("void ") + Edit42->text() + QStringLiteral("::CriaTabela") + t + QStringLiteral("( int ix )");
    for (const char* linha :
         {"{", "    AnsiString nometab = TabEsperadas->Strings[ix];", "    TIBSQL *sq = new TIBSQL( Application );", "    try",
          "    {", "        sq->Database = db;", "        sq->Transaction = tr;", "        sq->SQL->Clear();", "",
          "        sq->SQL->Add( \"CREATE TABLE \"+nometab );", "        sq->SQL->Add( \"(\" );",
          "        sq->SQL->Add( \"CODIGO           INTEGER NOT NULL,\" );",
          "        sq->SQL->Add( \"CODIMPORTA       INTEGER NOT NULL,\" );",
          "        sq->SQL->Add( \"REG              VARCHAR( 4 ) NOT NULL, \" );",
          "        sq->SQL->Add( \"CONTROLE INTEGER\" );", "        sq->SQL->Add( \");\" );", "        sq->ExecQuery();", "",
          "        sq->SQL->Clear();", "        sq->SQL->Add( \"ALTER TABLE \"+nometab+\" ADD PRIMARY KEY ( CODIGO )\" );",
          "        sq->ExecQuery();", "", "        CriaGenerator_Procedure2( sq, nometab );", "        tr->Commit();",
          "        tr->StartTransaction();", "", "    }", "    __finally", "    {", "        delete sq;", "    }", "}"})
        l << Fixo(linha);
}

// The position a table gets in TabEsperadas comes from the order of these lines. They follow
// ListBox2, as the calls do, and that common order is what makes ix point at the right name.
void TFrInterbase::TextoSpedTabEsperada(const QString& t, QStringList& l) {
    l << RecuoSped + QStringLiteral("TabEsperadas->Add( \"") + t + QStringLiteral("\" );");
}

// The increment comes before the test, so the generated lines expect ix to enter one below the
// first table's position. Entering with -1, the first table is looked up at Strings[0] and the
// second at Strings[1]. It advances even when the table is found, which keeps the later positions
// right.
void TFrInterbase::TextoSpedChamaCriaTabela1(const QString& t, QStringList& l) {
    l << RecuoSped + QStringLiteral("ix++;")
      << RecuoSped + QStringLiteral("if( TabEncontradas->IndexOf( TabEsperadas->Strings[ix] ) < 0 )")
      << RecuoSped + RecuoSped + QStringLiteral("CriaTabela") + t + QStringLiteral("( ix );");
}

// The form without a test: every table is created. The increment follows the use here, so ix
// enters at the first table's own position, unlike in TextoSpedChamaCriaTabela1.
void TFrInterbase::TextoSpedChamaCriaTabela2(const QString& t, QStringList& l) {
    l << RecuoSped + RecuoSped + QStringLiteral("CriaTabela") + t + QStringLiteral("( ix++ );");
}

// The declaration for the method written by TextoSpedCriaTabela; name and parameter must change
// together in both.
void TFrInterbase::TextoSpedHeaderCriaTabela(const QString& t, QStringList& l) {
    l << RecuoSped + QStringLiteral("void CriaTabela") + t + QStringLiteral("( int ix );");
}

// With the default namespace, EFD_ICMS_0150 gives AnsiString NomeTabEFD_ICMS::reg0150 =
// "EFD_ICMS_0150"; and the import function reads that variable. The variable is named by the last
// four characters alone, so two tables in the list ending alike would define the same name twice.
void TFrInterbase::TextoSpedVarRegCpp(const QString& t, QStringList& l) {
    // The constant holds the table's name, not the register's code.
    l << QStringLiteral("AnsiString ") + Edit44->text() + QStringLiteral("::reg") + Registro(t) + QStringLiteral(" = \"") + t +
             QStringLiteral("\";");
}

// Declares the variable that TextoSpedVarRegCpp defines. The namespace is not named here, because
// Button23Click puts these lines between its braces.
void TFrInterbase::TextoSpedVarRegH(const QString& t, QStringList& l) {
    l << RecuoSped + QStringLiteral("extern AnsiString reg") + Registro(t) + QStringLiteral(";");
}

// The generated test compares field 1 of the split line with the register code. EFD_ICMS_0150 as a
// later table gives else if( st2->Strings[1] == "0150" ) Importa_EFD_ICMS_0150();
void TFrInterbase::TextoSpedParteIf(const QString& t, QStringList& l, bool outra) {
    l << RecuoSped + RecuoSped + (outra ? QStringLiteral("else if( st2->Strings[1] == \"") : QStringLiteral("if( st2->Strings[1] == \"")) +
             Registro(t) + QStringLiteral("\" ) Importa_") + t + QStringLiteral("();");
}

// Writes a function that builds an INSERT in two lists: cmd takes the column names while st1 takes
// the values, and the loop at its end appends st1 to cmd before sending. Each coluna line adds to
// both lists, so names and values stay in step. REG is last and has no comma on either side. In
// the generated code ss starts at 1, the position the "if" chain tests, so REG receives the
// register code and ss is left at 2.
void TFrInterbase::TextoSpedImporta(const QString& t, QStringList& l) {
    // The first statement of each column line filled to 36.
    const auto coluna = [&](const char* comando, const char* valor) {
        // The longest first statement, the CODIMPORTA one, has 26 characters, so all the second
        // statements start in the same column, 40 characters in with the indentation.
        return RecuoSped + Rotinasgerais::CompletaDireita(Fixo(comando), 36, QLatin1Char(' ')) + Fixo(valor);
    };
    l << SeparadorCurto()
      << QStringLiteral("void __fastcall ") + Edit42->text() + QStringLiteral("::Importa_") + t + QStringLiteral("( void )")
      << QStringLiteral("{")
      << RecuoSped + QStringLiteral("AnsiString nometab = ") + Edit44->text() + QStringLiteral("::reg") + Registro(t) + QStringLiteral(";")
      << RecuoSped + QStringLiteral("int ss = 1;") << RecuoSped + QStringLiteral("AnsiString codreg;")
      << RecuoSped + QStringLiteral("cmd->Clear();") << RecuoSped + QStringLiteral("st1->Clear();")
      << RecuoSped + QStringLiteral("codreg = ") + Edit43->text() + QStringLiteral("->PegaGenProcedure( nometab );")
      << RecuoSped + QStringLiteral("cmd->Add( \"INSERT INTO \"+nometab+\" ( \" );")
      << coluna("cmd->Add( \"CODIGO,\" );", "st1->Add( codreg+\",\" );")
      << coluna("cmd->Add( \"CODIMPORTA,\" );", "st1->Add( TrataNumeroFirebird( CodImporta ) +\",\" );")
      << coluna("cmd->Add( \"REG\" );", "st1->Add( TrataStringFirebird( st2->Strings[ss++] ) );")
      << coluna("cmd->Add( \") VALUES (\" );", "st1->Add( \")\" );")
      << RecuoSped + QStringLiteral("for( int x = 0 ; x < st1->Count ; x++ )")
      << RecuoSped + RecuoSped + QStringLiteral("cmd->Add( st1->Strings[x] );")
      << RecuoSped + Edit43->text() + QStringLiteral("->EnviaComandoDb( cmd );") << QStringLiteral("}");
}

// Declares what TextoSpedImporta defines and TextoSpedParteIf calls; the three spell the name as
// Importa_ plus the table's whole name.
void TFrInterbase::TextoSpedHeaderImporta(const QString& t, QStringList& l) {
    l << RecuoSped + QStringLiteral("void __fastcall Importa_") + t + QStringLiteral("( void );");
}

// Replaces the table list with the lines of a chosen text file. Everything that can refuse the
// file comes before the list is cleared, so a cancelled dialog, an unreadable file or a refused
// line leaves the former names in place.
void TFrInterbase::Button24Click() {
    const QString programa = Rotinasgerais::DiretorioAplicacao();
    const QString nova = programa + QDir::separator() + QStringLiteral("Nova Pasta");
    // The folder is proposed when it is there; nothing is created.
    const QString escolhido = ui::dialogs().OpenFile(QStringLiteral("Ler TXT"), Rotinasgerais::ExisteDiretorio(nova) ? nova : programa,
                                                     QStringLiteral("Todos os arquivos (*.*)"));
    if (escolhido.isEmpty()) return;
    // The optional separates a file that could not be read, which throws, from an empty one, which
    // goes on with no bytes.
    const std::optional<QByteArray> bytesLidos = text::LeArquivoInteiro(escolhido);
    if (!bytesLidos)
        throw Rotinasgerais::Erro(QStringLiteral("não foi possível abrir o arquivo ") + escolhido);
    const text::TextoLido lido = text::SeparaLinhas(*bytesLidos);
    const QList<QByteArray>& linhas = lido.Linhas;
    // A NUL would end a table name where the file does not: the list stays.
    for (int i = 0; i < linhas.size(); ++i)
        if (const QString nul = Rotinasgerais::LinhaComNul(i + 1, linhas[i]); !nul.isEmpty()) {
            ui::dialogs().Message(QStringLiteral("arquivo ") + escolhido + QStringLiteral(" não foi lido: ") + nul);
            return;
        }
    // Reached only after the loop above has looked at every line, so the list is never left half
    // old and half new.
    ListBox2->clear();
    for (const QByteArray& linha : linhas) ListBox2->addItem(text::TextoParaJanela(text::Cp1252::decode(linha)));
    // What else the reading found: a last line without its end, a file
    // written in UTF-8 (read in its characters).
    if (const QString aviso = lido.Relatorio.Aviso(); !aviso.isEmpty())
        ui::dialogs().Message(QStringLiteral("arquivo ") + escolhido + QStringLiteral(":\n") + aviso);
}

}  // namespace pranchelo
