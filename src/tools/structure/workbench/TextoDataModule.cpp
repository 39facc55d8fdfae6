#include "tools/structure/workbench/TextoDataModule.h"

#include "common/Rotinasgerais.h"
#include "fb/Query.h"
#include "tools/structure/metadata/EstruturaTabela.h"
#include "tools/structure/workbench/TextoAjustaTabela.h"

namespace pranchelo {

void TextoDataModule(fb::Database& db, const QStringList& tabelas, const QString& dm, bool ajustaTabelas,
                     QStringList& fonte, QStringList& cabecalho) {
    fonte.clear();
    cabecalho.clear();
    const QString s = QStringLiteral("//") + QString(75, QLatin1Char('-'));
    QStringList h, cria, principal;
    cria << s;
    // Declared as it is defined.
    h << QStringLiteral("    TIBDatabase *db;") << QStringLiteral("    TIBTransaction *tr;")
      << QStringLiteral("    void __fastcall VerificaTabelas( void );") << QStringLiteral("    void __fastcall CriaTabelas( void );");
    for (const QString& t : tabelas)
        h << QStringLiteral("    void __fastcall ") + dm + QStringLiteral("::CriaTabela_") + t.toUpper() + QStringLiteral("( int ix );");
    if (ajustaTabelas) CriaDeclaracoesAjustaTabela(tabelas, h);
    cria << QStringLiteral("void __fastcall ") + dm + QStringLiteral("::CriaTabelas( void )") << QStringLiteral("{");

    principal << s << QStringLiteral("__fastcall ") + dm + QStringLiteral("::") + dm + QStringLiteral("(TComponent* Owner)")
              << QStringLiteral("    : TDataModule(Owner)") << QStringLiteral("{")
              << QStringLiteral("    TabEncontradas = new TStringList();") << QStringLiteral("    TabEsperadas = new TStringList();")
              << QString();
    for (const QString& t : tabelas) principal << QStringLiteral("    TabEsperadas->Add( \"") + t.toUpper() + QStringLiteral("\" );");
    principal << QStringLiteral("}");
    principal << s << dm + QStringLiteral("::~") + dm + QStringLiteral("()") << QStringLiteral("{")
              << QStringLiteral("    delete TabEncontradas;") << QStringLiteral("    delete TabEsperadas;") << QStringLiteral("}");
    principal << s << QStringLiteral("void __fastcall ") + dm + QStringLiteral("::VerificaTabelas( void )") << QStringLiteral("{")
              << QStringLiteral("    db->GetTableNames( TabEncontradas, false );");
    for (int k = 0; k < tabelas.size(); ++k)
        principal << QStringLiteral("    if( TabEncontradas->IndexOf( TabEsperadas->Strings[") + QString::number(k) +
                         QStringLiteral("] ) < 0 )")
                  << QStringLiteral("        CriaTabela_") + tabelas[k].toUpper() + QLatin1Char('(') + QString::number(k) +
                         QStringLiteral(");");
    principal << QStringLiteral("}") << s;
    for (int k = 0; k < tabelas.size(); ++k) {
        const QString tab = tabelas[k].toUpper();
        TEstrubTabIb estrutura;
        fb::Query q(db, &db.DefaultTransaction());
        estrutura.ObtemEstruturaTabelaIb(q, tabelas[k]);
        if (estrutura.QuantCampos() == 0)
            throw Rotinasgerais::Erro(QStringLiteral("a tabela ") + tabelas[k] + QStringLiteral(" não existe no banco de dados"));
        principal << s << QStringLiteral("void __fastcall ") + dm + QStringLiteral("::CriaTabela_") + tab + QStringLiteral("( int ix )");
        // A call with the table's position, which CriaTabelas has to give.
        cria << QStringLiteral("    CriaTabela_") + tab + QStringLiteral("( ") + QString::number(k) + QStringLiteral(" );");
        principal << QStringLiteral("{") << QStringLiteral("    TIBSQL *qr = new TIBSQL( Application );")
                  << QStringLiteral("    qr->Database = db;") << QStringLiteral("    qr->Transaction = tr;") << QStringLiteral("    try")
                  << QStringLiteral("    {") << QStringLiteral("        qr->SQL->Clear();")
                  << QStringLiteral("        qr->SQL->Add( \"CREATE TABLE ") + tab + QStringLiteral("( \" );");
        for (int i = 0; i < estrutura.QuantCampos(); ++i) {
            const TInfCampoIb& c = estrutura.Campos[size_t(i)];
            QString tipo = Rotinasgerais::Trim(c.TextoTipoSql());
            if (tipo.endsWith(QLatin1String(" NOT NULL"))) tipo.chop(9);
            principal << QStringLiteral("        qr->SQL->Add( \"") + Rotinasgerais::Trim(c.NomeCampo).toUpper() + QLatin1Char(' ') +
                             tipo + (i + 1 < estrutura.QuantCampos() ? QStringLiteral(",") : QString()) + QStringLiteral("\" );");
        }
        principal << QStringLiteral("        qr->SQL->Add( \");\" );") << QStringLiteral("        qr->ExecQuery();")
                  << QStringLiteral("        qr->Transaction->Commit();") << QStringLiteral("        qr->Transaction->StartTransaction();")
                  << QStringLiteral("    }") << QStringLiteral("    __finally") << QStringLiteral("    {")
                  << QStringLiteral("        delete qr;") << QStringLiteral("    }") << QStringLiteral("}");
    }
    principal << s;
    if (ajustaTabelas) CriaFuncoesAjustaTabela(db, tabelas, dm, principal);
    cria << QStringLiteral("}") << QString();
    principal << QString();
    h << QString();
    fonte = cria + principal;
    cabecalho = h;
}

}  // namespace pranchelo
