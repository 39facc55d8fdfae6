/*
 * Writes a complete C++ class that opens a Firebird database, creates it when its file is missing,
 * and creates or adjusts its tables. TextoClasseCria drives the work: it builds the header, traces
 * the columns, writes the fixed methods and then the per-table functions. The generated methods
 * share one table order: the index they pass around is a position in TabEsperadas, which the
 * constructor fills. PreparaTextosClasseCria later adds the include line and the guard at fixed
 * positions, so the first rows of both texts must keep their order.
 */
#include "tools/structure/workbench/TextoClasseCria.h"

#include "common/Rotinasgerais.h"
#include "fb/Query.h"
#include "tools/structure/metadata/EstruturaTabela.h"
#include "tools/structure/workbench/TextoAjustaTabela.h"

#include <QFileInfo>
#include <QTextStream>

#include <exception>

namespace pranchelo {

namespace {

const QString& Separador() {
    static const QString s = QStringLiteral("//") + QString(75, QLatin1Char('-'));
    return s;
}

// Indents one generated line by n spaces.
QString R(int n, const QString& texto) { return QString(n, QLatin1Char(' ')) + texto; }

// The names in capitals, in the same order and with duplicates kept, so positions still match the
// caller's list.
QStringList Maiusculas(const QStringList& tabelas) {
    QStringList t;
    for (const QString& s : tabelas) t << s.toUpper();
    return t;
}

// Reads one table's structure through a query of its own on the default transaction; the query
// ends with the call and the structure is returned by value.
TEstrubTabIb Estrutura(fb::Database& db, const QString& tabela) {
    TEstrubTabIb e;
    e.Limpa();
    fb::Query q(db, &db.DefaultTransaction());
    e.ObtemEstruturaTabelaIb(q, tabela);
    return e;
}

// One block of the class's source: its head line, its body, and whether a
// second separator follows it.
struct Bloco {
    QString cabeca;
    QStringList corpo;
    // Set for EnviaComandoDb and VerificaDomains.
    bool duplo = false;
};

}  // namespace

// Appends to linhas as it goes, reading each table's structure from the database. What it writes
// for a table covers the table itself and then its indices; the foreign keys are gathered on the
// side and written in one method after the last table.
void CriaFuncoesCriaTabela(fb::Database& db, const QStringList& tabelas, const QString& classe, QStringList& linhas) {
    linhas << Separador() << Separador() << Separador();
    QStringList chaves;  // the foreign keys of every table, created last
    for (const QString& T : Maiusculas(tabelas)) {
        if (T.contains(QLatin1String("RDB$"))) continue;
        // The generated method takes its table name from TabEsperadas at run time, while its own
        // name is fixed now. The index passed in must therefore be the position of this same
        // table.
        linhas << Separador() << QStringLiteral("void ") + classe + QStringLiteral("::CriaTabela") + T + QStringLiteral("( int ix )")
               << QStringLiteral("{") << R(4, QStringLiteral("AnsiString nometab = TabEsperadas->Strings[ix];"))
               << R(4, QStringLiteral("TIBSQL *sq = new TIBSQL( Application );")) << R(4, QStringLiteral("try"))
               << R(4, QStringLiteral("{")) << R(8, QStringLiteral("sq->Database = db;"))
               << R(8, QStringLiteral("sq->Transaction = tr;")) << R(8, QStringLiteral("sq->SQL->Clear();"));
        const TEstrubTabIb e = Estrutura(db, T);
        e.TextoCppCriaTabela(linhas, 2);
        // A key may reference a table later in the list: it waits for
        // CriaChavesEstrangeiras, which runs once every table exists.
        for (const TInfChaveEstrang& c : e.ChavesEstrang) {
            // A structure holding just this key makes TextoCppChavesEstrang write the text of one
            // key, which can then be wrapped in its own existence test.
            QStringList l;
            TEstrubTabIb so;
            so.AdicionaChaveEstrang(c);
            so.TextoCppChavesEstrang(l, 3);
            // CriaChavesEstrangeiras also runs when an existing database is checked, so a key
            // already there has to be skipped: adding a constraint name twice would fail.
            chaves << R(8, QStringLiteral("if( !ExisteRestricao( \"") + Rotinasgerais::Trim(c.NomeIndice) + QStringLiteral("\" ) )"))
                   << R(8, QStringLiteral("{")) << R(12, QStringLiteral("sq->SQL->Clear();")) << l
                   << R(12, QStringLiteral("sq->ExecQuery();")) << R(8, QStringLiteral("}")) << QString();
        }
        QStringList indices;
        e.TextoCppIndices(indices, 2);
        // Each line returned for the indices is taken as one whole statement, with its own Clear
        // and ExecQuery. An index spread over two lines would be sent as two commands.
        for (const QString& l : indices)
            linhas << R(8, QStringLiteral("sq->SQL->Clear();")) << l << R(8, QStringLiteral("sq->ExecQuery();")) << QString();
        linhas << QString() << R(4, QStringLiteral("}")) << R(4, QStringLiteral("__finally")) << R(4, QStringLiteral("{"))
               << R(8, QStringLiteral("delete sq;")) << R(4, QStringLiteral("}")) << QStringLiteral("}");
    }
    // Written even when no table has a foreign key, because VerificaTabelas and CriaTabelas both
    // call it. One AtualizaBancoDeDados at the end commits all the keys together.
    linhas << Separador() << QStringLiteral("void ") + classe + QStringLiteral("::CriaChavesEstrangeiras( void )")
           << QStringLiteral("{") << R(4, QStringLiteral("TIBSQL *sq = new TIBSQL( Application );")) << R(4, QStringLiteral("try"))
           << R(4, QStringLiteral("{")) << R(8, QStringLiteral("sq->Database = db;"))
           << R(8, QStringLiteral("sq->Transaction = tr;")) << chaves << R(8, QStringLiteral("AtualizaBancoDeDados();"))
           << R(4, QStringLiteral("}")) << R(4, QStringLiteral("__finally")) << R(4, QStringLiteral("{"))
           << R(8, QStringLiteral("delete sq;")) << R(4, QStringLiteral("}")) << QStringLiteral("}");
    linhas << Separador() << Separador() << Separador();
}

// Prepares the bodies that depend on the options, the tables or the domains, then places them
// among the fixed ones in a list of blocks and writes that list in order. It does not touch the
// database: the domains arrive already loaded.
void TextoBlocosClasseCria(const QStringList& tabelas, const TDomains& domains, const OpcoesClasseCria& op,
                           QStringList& linhas) {
    const QString& C = op.classe;
    const QStringList tabs = Maiusculas(tabelas);
    // Puts the class name between a return type and the rest of a method's head: with class
    // TBanco, "void " and "::CriaTabelas( void )" give "void TBanco::CriaTabelas( void )". It
    // holds C by reference, so it must not outlive op.
    const auto V = [&C](const char* tipo, const char* cauda) {
        return QString::fromUtf8(tipo) + C + QString::fromUtf8(cauda);
    };

    // The generated constructor creates ibsql and qr without a database or transaction. AtribuiDb
    // and AtribuiTr connect them, so both must be called before any method that runs SQL. User and
    // password are starting values that AtribuiUsuarioNome and AtribuiUsuarioSenha can replace.
    QStringList construtor{R(4, "TabEncontradas = new TStringList();"), R(4, "TabEsperadas = new TStringList();"),
                           R(4, "ibsql = new TIBSQL( Application );"), R(4, "qr = new TIBQuery( Application );"),
                           R(4, "user = \"SYSDBA\";"), R(4, "pass = \"") + op.senha + QStringLiteral("\";")};
    // This order gives the index its meaning. With CLIENTE and PEDIDO listed, PEDIDO is at 1, and
    // CriaTabelaPEDIDO( 1 ) reads that name back. The loop over tabs further down must walk the
    // same list.
    for (const QString& T : tabs) construtor << R(4, "TabEsperadas->Add( \"") + T + QStringLiteral("\" );");

    QStringList verificaDomains;
    for (const TStutDomains& d : domains.Lista) {
        const QString D = Rotinasgerais::Trim(d.nome);
        // Tested by name before creation, so VerificaDomains can run at each opening without
        // repeating a CREATE DOMAIN.
        verificaDomains << R(4, "if( !ExisteDomain( \"") + D + QStringLiteral("\" ) )")
                        << R(8, "EnviaComandoDb( \"CREATE DOMAIN ") + D + QStringLiteral(" AS ") +
                               Rotinasgerais::Trim(TDomains::TextoTipoDomain(d)) + QStringLiteral(";\" );");
    }

    // Backslashes are turned first because QFileInfo takes them as separators only on Windows:
    // "C:\Dados\EMPRESA.FDB" gives "EMPRESA.FDB" on any platform.
    const QString F = QFileInfo(QString(op.arquivoDb).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
    QStringList diretorio, arquivo, semHost, nome;
    // Four methods tell the class where its database is. With the option on they ask the servico
    // object; otherwise they work from DirDb, NomeTabDb and host, which the Atribui methods can
    // set.
    if (op.servico) {
        diretorio << R(4, "AnsiString rt = servico.DirBancoDadosEmpresa();") << R(4, "return rt;");
        arquivo << R(4, "AnsiString rt = servico.NomeArquivoBancoDadosEmp();") << R(4, "return rt;");
        semHost << R(4, "AnsiString rt = servico.NomeBancoDadosEmpSemHost();");
        nome << R(4, "AnsiString rt = servico.NomeBancoDadosEmpresa();");
    } else {
        // An empty DirDb falls back to a Dados folder under the application's, and the folder is
        // created if it is missing. Four backslashes here leave two in the written source, which
        // mean one when that source runs.
        diretorio << R(4, "AnsiString rt;") << R(4, "if( DirDb.IsEmpty() )")
                  << R(8, "DirDb = DiretorioAplicacao()+\"\\\\Dados\";") << R(4, "if( !ExisteDiretorio( DirDb ) )")
                  << R(8, "CriaDiretorio( DirDb );") << R(4, "return DirDb;");
        // The file name chosen now is only the default: a name set through AtribuiNomeBancoDeDados
        // wins.
        arquivo << R(4, "AnsiString rt;") << R(4, "if( NomeTabDb.IsEmpty() )") << R(8, "NomeTabDb = \"") + F + QStringLiteral("\";")
                << R(4, "return NomeTabDb;");
        semHost << R(4, "AnsiString rt = DiretorioBancoDeDados()+\"\\\\\"+NomeArquivoBancoDeDados();");
        nome << R(4, "AnsiString rt = NomeBancoDeDadosSemHost();") << R(4, "if( !LocalHost() )") << R(8, "rt = host+\":\"+rt;");
    }
    // Shared by both branches, which have left these two bodies without their return.
    semHost << R(4, "return rt;");
    nome << R(4, "return rt;");

    // The body of VerificaTabelas. Domains are checked before the tables because a column may be
    // declared on one, and the names found are read once, before the comparisons.
    QStringList verifica{R(4, "bool rt = true;"), R(4, "int ix = 0;"), R(4, "VerificaDomains();"),
                         R(4, "db->GetTableNames( TabEncontradas, false );")};
    // The body of CriaTabelas, for a database just created: it makes the tables without looking
    // for them first.
    QStringList cria{R(4, "int ix = 0;"), R(4, "InicializaBancoDeDados();")};
    for (const QString& T : tabs) {
        // A missing table is created whole. One already there is handed to its AjustaTabela method
        // when that option is on, and is otherwise left alone.
        verifica << R(4, "if( TabEncontradas->IndexOf( TabEsperadas->Strings[ix] ) < 0 )")
                 << R(8, "CriaTabela") + T + QStringLiteral("( ix );");
        if (op.ajusta) verifica << R(4, "else") << R(8, "AjustaTabela") + T + QStringLiteral("( ix, qr );");
        // A statement of its own, after the if and else, so the index moves on whether or not the
        // table was found; the test and the call both need the old value.
        verifica << R(4, "ix++;");
        cria << R(8, "CriaTabela") + T + QStringLiteral("( ix++ );");
    }
    // Keys come after the last table because a key can point to a table created later than its
    // own.
    verifica << R(4, "CriaChavesEstrangeiras();") << R(4, "return rt;");
    cria << R(4, "CriaChavesEstrangeiras();");

    // Wraps one statement with a commit and a new transaction. Firebird makes a schema change
    // effective at commit, so each domain exists before the next statement runs.
    const auto comitado = [](const char* sql) {
        return QStringList{R(8, "sq->SQL->Clear();"), R(8, "sq->SQL->Add(\"") + QString::fromUtf8(sql) + QStringLiteral("\");"),
                           R(8, "sq->ExecQuery();"), R(8, "tr->Commit();"), R(8, "tr->StartTransaction();"), QString()};
    };

    // The blocks are written in this order. AbreBancoDeDados ties them together: a successful open
    // leads to VerificaTabelas, while a missing file leads to CriaBancoDeDados and CriaTabelas,
    // and then it returns without checking the tables it has just made. A method added here needs
    // its declaration in TextoCabecalhoInicio as well.
    const std::vector<Bloco> blocos = {
        {C + QStringLiteral("::") + C + QStringLiteral("()"), construtor},
        {C + QStringLiteral("::~") + C + QStringLiteral("()"), {R(4, "delete TabEncontradas;"), R(4, "delete TabEsperadas;")}},
        {QStringLiteral(" ") + V("void ", "::DestroiObjetos( void )"),
         {R(4, "if( ibsql )"), R(8, "delete ibsql;"), R(4, "if( qr )"), R(8, "delete qr;")}},
        {V("bool ", "::IndicaLocalHost( AnsiString h )"),
         {R(4, "if( h.UpperCase() == \"LOCALHOST\" || h.IsEmpty() || h == \"127.0.0.1\" )"), R(8, "return true;"),
          R(4, "return false;")}},
        {V("void ", "::AtribuiDb( TIBDatabase *dd )"), {R(4, "db = dd;"), R(4, "ibsql->Database = db;"), R(4, "qr->Database = db;")}},
        {V("void ", "::AtribuiTr( TIBTransaction *tt )"),
         {R(4, "tr = tt;"), R(4, "ibsql->Transaction = tr;"), R(4, "qr->Transaction = tr;")}},
        {V("void ", "::AtribuiHost( AnsiString x )"), {R(4, "host = x;")}},
        {V("void ", "::AtribuiUsuarioNome( AnsiString x )"), {R(4, "user = x;")}},
        {V("void ", "::AtribuiUsuarioSenha( AnsiString x )"), {R(4, "pass = x;")}},
        {V("void ", "::AtribuiDirBancoDeDados( AnsiString x )"), {R(4, "DirDb = x;")}},
        {V("void ", "::AtribuiNomeBancoDeDados( AnsiString x )"), {R(4, "NomeTabDb = x;")}},
        {V("void ", "::EnviaComandoDb( AnsiString cmd )"),
         {R(4, "ibsql->Close();"), R(4, "ibsql->SQL->Clear();"), R(4, "ibsql->SQL->Add( cmd );"), R(4, "ibsql->ExecQuery();"),
          R(4, "AtualizaBancoDeDados();")},
         true},
        {V("void ", "::VerificaDomains( void )"), verificaDomains, true},
        {V("bool ", "::ExisteDomain( AnsiString nome )"),
         {R(4, "qr->Close();"), R(4, "qr->SQL->Clear();"),
          R(4, "qr->SQL->Add( \"SELECT RDB$FIELD_NAME FROM RDB$FIELDS WHERE RDB$FIELD_NAME = '\"+nome+\"'\" );"),
          R(4, "qr->Open();"), R(4, "return !qr->Eof;")}},
        {V("bool ", "::ExisteRestricao( AnsiString nome )"),
         {R(4, "qr->Close();"), R(4, "qr->SQL->Clear();"),
          R(4, "qr->SQL->Add( \"SELECT RDB$CONSTRAINT_NAME FROM RDB$RELATION_CONSTRAINTS WHERE RDB$CONSTRAINT_NAME = '\"+nome+\"'\" );"),
          R(4, "qr->Open();"), R(4, "return !qr->Eof;")}},
        {V("void ", "::AtualizaBancoDeDados( void )"), {R(4, "if( tr->InTransaction )"), R(8, "tr->CommitRetaining();")}},
        {V("AnsiString ", "::Host( void )"), {R(4, "return host;")}},
        {V("bool ", "::LocalHost( void )"), {R(4, "if( IndicaLocalHost( host ) )"), R(8, "return true;"), R(4, "return false;")}},
        {V("AnsiString ", "::DiretorioBancoDeDados( void )"), diretorio},
        {V("AnsiString ", "::NomeArquivoBancoDeDados( void )"), arquivo},
        {V("AnsiString ", "::NomeBancoDeDadosSemHost( void )"), semHost},
        {V("AnsiString ", "::NomeBancoDeDados( void )"), nome},
        {V("bool ", "::ObjetosValidos( void )"), {R(4, "if( db == NULL || tr == NULL )"), R(8, "return false;"), R(4, "return true;")}},
        // Only a database that is not there is created: the open has to
        // fail on the file itself (isc_io_error, 335544344), and on this
        // machine the file has to be missing. A database that exists but
        // will not open (a wrong password, a broken file) keeps its error;
        // on a server the engine alone can tell that the file is missing.
        {V("void ", "::AbreBancoDeDados( void )"),
         {R(4, "criaTabelas = false;"), R(4, "if( db == NULL )"), R(8, "throw Exception( \"Objeto db está nulo\" );"),
          R(4, "else if( tr == NULL )"), R(8, "throw Exception( \"Objeto tr está nulo\" );"), R(4, "else"), R(4, "{"),
          R(8, "try"), R(8, "{"), R(12, "db->Close();"), R(12, "db->DatabaseName = NomeBancoDeDados();"),
          R(12, "db->LoginPrompt = false;"), R(12, "db->Params->Clear();"), R(12, "db->Params->Add(\"USER_NAME=\"+user);"),
          R(12, "db->Params->Add(\"PASSWORD=\"+pass);"), R(12, "db->Open();"), R(12, "tr->Active = true;"), R(8, "}"),
          R(8, "catch( EIBError &e )"), R(8, "{"),
          R(12, "if( e.IBErrorCode != 335544344 || ( LocalHost() && ExisteBancoDeDados() ) )"), R(16, "throw;"),
          R(12, "CriaBancoDeDados();"), R(12, "CriaTabelas();"),
          R(12, "ShowMessage( \"banco de dados \"+NomeBancoDeDados()+\" criado\" );"), R(12, "return;"), R(8, "}"),
          R(8, "VerificaTabelas();"), R(4, "}")}},
        {V("void ", "::FechaBancoDeDados( void )"),
         {R(4, "if( tr->InTransaction )"), R(8, "tr->Commit();"), R(4, "tr->Active = false;"), R(4, "db->Connected = false;")}},
        {V("bool ", "::ExisteBancoDeDados( void )"),
         {R(4, "bool rt = false;"), R(4, "if( LocalHost() )"), R(4, "{"), R(8, "if( ExisteArquivo( NomeBancoDeDadosSemHost() ) )"),
          R(12, "rt = true;"), R(4, "}"), R(4, "else"), R(8, "rt = true;"), R(4, "return rt;")}},
        {V("void ", "::CriaBancoDeDados( void )"),
         {R(4, "db->Close();"), R(4, "db->DatabaseName = NomeBancoDeDados();"), R(4, "db->LoginPrompt = false;"),
          R(4, "db->Params->Clear();"), R(4, "db->Params->Add(\"USER \\\"\"+user+\"\\\"\");"),
          R(4, "db->Params->Add(\"PASSWORD \\\"\"+pass+\"\\\"\");"), R(4, "db->Params->Add(\"PAGE_SIZE 4096\");"),
          R(4, "db->CreateDatabase();"), R(4, "tr->Active = true;"), R(4, "criaTabelas = true;")}},
        {V("void ", "::InicializaBancoDeDados( void )"),
         QStringList{R(4, "TIBSQL *sq = new TIBSQL( Application );"), R(4, "try"), R(4, "{"), R(8, "sq->Database = db;"),
                     R(8, "sq->Transaction = tr;"), QString()}
             << comitado("CREATE DOMAIN CAMPOVALOR AS NUMERIC(16,2)") << comitado("CREATE DOMAIN CAMPOALIQUOTA AS NUMERIC(8,4)")
             << QStringList{R(4, "}"), R(4, "__finally"), R(4, "{"), R(8, "delete sq;"), R(4, "}"), QString()}},
        {V("bool ", "::VerificaTabelas( void )"), verifica},
        {V("void ", "::CriaTabelas( void )"), cria},
    };

    linhas << Separador() << QStringLiteral("#pragma hdrstop") << QStringLiteral("#include \"RotinasGerais.h\"") << Separador()
           << Separador();
    for (const Bloco& b : blocos) {
        linhas << b.cabeca << QStringLiteral("{") << b.corpo << QStringLiteral("}") << Separador();
        if (b.duplo) linhas << Separador();
    }
}

// Leaves the class open after its fixed members; TextoCabecalhoFim adds the table methods and
// closes it. The separator has to stay as the first row, since the guard is later inserted right
// after it.
void TextoCabecalhoInicio(const QString& C, QStringList& linhas) {
    linhas << Separador() << QStringLiteral("#include <IBSQL.hpp>") << QStringLiteral("#include <IBQuery.hpp>")
           << QStringLiteral("#include <DBTables.hpp>") << QStringLiteral("#include <system.hpp>")
           << QStringLiteral("#include <forms.hpp>") << QStringLiteral("#include \"RotinasFirebird.h\"") << Separador()
           << QStringLiteral("class ") + C << QStringLiteral("{") << R(4, "TIBDatabase *db;") << R(4, "TIBTransaction *tr;")
           << R(4, "TIBSQL *ibsql;") << R(4, "TIBQuery *qr;") << QStringLiteral("public:")
           << R(4, "TStringList *TabEncontradas;") << R(4, "TStringList *TabEsperadas;") << R(4, "AnsiString host;")
           << R(4, "AnsiString user;") << R(4, "AnsiString pass;") << R(4, "AnsiString NomeTabDb;") << R(4, "AnsiString DirDb;")
           << R(4, "bool criaTabelas;") << R(4, "bool ok;") << R(4, "") + C + QStringLiteral("();")
           << R(4, "~") + C + QStringLiteral("();");
    // These declarations pair with the blocks of TextoBlocosClasseCria. The methods named after
    // tables, and CriaChavesEstrangeiras, are declared in TextoCabecalhoFim.
    for (const char* d : {"void DestroiObjetos( void );",          "bool VerificaTabelas( void );",
                          "bool IndicaLocalHost( AnsiString x );",  "void AtribuiDb( TIBDatabase *dd );",
                          "void AtribuiTr( TIBTransaction *tr );",  "void AtribuiHost( AnsiString x );",
                          "void AtribuiUsuarioNome( AnsiString x );", "void AtribuiUsuarioSenha( AnsiString x );",
                          "void AtribuiDirBancoDeDados( AnsiString x );", "void AtribuiNomeBancoDeDados( AnsiString x );",
                          "void EnviaComandoDb( AnsiString cmd );", "void VerificaDomains( void );",
                          "bool ExisteDomain( AnsiString nome );",  "bool ExisteRestricao( AnsiString nome );",
                          "void AtualizaBancoDeDados( void );",     "AnsiString Host( void );",
                          "bool LocalHost( void );",                "AnsiString DiretorioBancoDeDados( void );",
                          "AnsiString NomeArquivoBancoDeDados( void );", "AnsiString NomeBancoDeDadosSemHost( void );",
                          "AnsiString NomeBancoDeDados( void );",   "bool ObjetosValidos( void );",
                          "void AbreBancoDeDados( void );",         "void FechaBancoDeDados( void );",
                          "bool ExisteBancoDeDados( void );",       "void CriaBancoDeDados( void );",
                          "void InicializaBancoDeDados( void );",   "void CriaTabelas( void );"})
        linhas << R(4, QString::fromUtf8(d));
}

void TextoCabecalhoFim(const QStringList& tabelas, const OpcoesClasseCria& op, QStringList& linhas) {
    for (const QString& T : Maiusculas(tabelas)) linhas << R(4, "void CriaTabela") + T + QStringLiteral("( int ix );");
    // Must follow the same option as the else branches in VerificaTabelas and the definitions in
    // TextoClasseCria, or calls, declarations and bodies would no longer match.
    if (op.ajusta) CriaDeclaracoesAjustaTabela(tabelas, linhas);
    linhas << R(4, "void CriaChavesEstrangeiras( void );") << QStringLiteral("};") << Separador();
}

// Builds both texts in local lists and hands them over last, so a failure leaves fonte and
// cabecalho unchanged. The trace is different: what was written to it before the failure stays.
void TextoClasseCria(fb::Database& db, const TDomains& domains, const QStringList& tabelas, const OpcoesClasseCria& op,
                     QTextStream& trace, QStringList& fonte, QStringList& cabecalho) {
    QStringList h, s;
    TextoCabecalhoInicio(op.classe, h);
    // These reads stand outside the try, so an error here reaches the caller with its own text and
    // without the prefix.
    for (const QString& t : tabelas) Estrutura(db, t.toUpper()).GravaCamposCppArquivo(trace);
    // Pushed out now, so the column lines are on the device even if a later step throws.
    trace.flush();
    TextoCabecalhoFim(tabelas, op, h);
    TextoBlocosClasseCria(tabelas, domains, op, s);
    try {
        CriaFuncoesCriaTabela(db, tabelas, op.classe, s);
        if (op.ajusta) CriaFuncoesAjustaTabela(db, tabelas, op.classe, s);
    } catch (const std::exception& e) {
        throw Rotinasgerais::Erro(QStringLiteral("erro na rotina: ") + QString::fromUtf8(e.what()));
    }
    // The source defines one global object of the class and the header declares the same object
    // extern. Class TBanco and object banco give "TBanco banco;" and "extern TBanco banco;".
    s << op.classe + QLatin1Char(' ') + op.objeto + QLatin1Char(';') << Separador() << QStringLiteral("#pragma package(smart_init)");
    h << QStringLiteral("extern ") + op.classe + QLatin1Char(' ') + op.objeto + QLatin1Char(';');
    fonte = s;
    cabecalho = h;
}

// A freshly built header has an #include as its second line, so it answers false; so does a header
// of fewer than two lines.
bool ClasseCriaJaSalva(const QStringList& cabecalho) {
    return cabecalho.size() > 1 && cabecalho[1].startsWith(QLatin1String("#ifndef "));
}

// Changes both lists in place and does not check for earlier use: a second call would add another
// include and another guard. ClasseCriaJaSalva can tell the caller that the first has been done.
void PreparaTextosClasseCria(const QString& nomeCabecalho, QStringList& fonte, QStringList& cabecalho) {
    const QString n = QFileInfo(QString(nomeCabecalho).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
    // The extension is dropped and an H added: "ClasseBanco.h" gives ClasseBancoH.
    const QString guarda = QFileInfo(n).completeBaseName() + QLatin1Char('H');
    // The position is limited to the list's size, so a list shorter than two lines gets the
    // include at its end.
    fonte.insert(qMin(2, int(fonte.size())), QStringLiteral("#include \"") + n + QLatin1Char('"'));
    // Both lines go in at the same place, the #define first; the #ifndef inserted next pushes it
    // down, leaving separator, #ifndef, #define.
    cabecalho.insert(qMin(1, int(cabecalho.size())), QStringLiteral("#define ") + guarda);
    cabecalho.insert(qMin(1, int(cabecalho.size())), QStringLiteral("#ifndef ") + guarda);
    cabecalho << QStringLiteral("#endif");
}

}  // namespace pranchelo
