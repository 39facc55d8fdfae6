/*
 * Writes the source of methods that bring an existing table up to date, one AjustaTabela method
 * per listed table. The declarations and the definitions come from separate functions and must
 * keep the same signature, which the class's VerificaTabelas also relies on when it passes an
 * index and a query.
 */
#include "tools/structure/workbench/TextoAjustaTabela.h"

#include "common/Rotinasgerais.h"
#include "fb/Query.h"
#include "tools/structure/metadata/EstruturaTabela.h"

namespace pranchelo {

void CriaDeclaracoesAjustaTabela(const QStringList& tabelas, QStringList& linhas) {
    for (const QString& t : tabelas)
        linhas << QStringLiteral("    void __fastcall AjustaTabela") + t.toUpper() + QStringLiteral("( int ix, TIBQuery *query );");
}

void CriaFuncoesAjustaTabela(fb::Database& db, const QStringList& tabelas, const QString& classe, QStringList& linhas) {
    for (const QString& t : tabelas) {
        const QString tab = t.toUpper();
        TEstrubTabIb estrutura;
        fb::Query q(db, &db.DefaultTransaction());
        estrutura.ObtemEstruturaTabelaIb(q, t);
        // No fields means the table was not found. Lines of earlier tables are already in linhas
        // by then, so a caller that wants all or nothing should pass a list of its own.
        if (estrutura.QuantCampos() == 0)
            throw Rotinasgerais::Erro(QStringLiteral("a tabela ") + t + QStringLiteral(" não existe no banco de dados"));
        linhas << QStringLiteral("//") + QString(75, QLatin1Char('-'))
               << QStringLiteral("void __fastcall ") + classe + QStringLiteral("::AjustaTabela") + tab +
                      QStringLiteral("( int ix, TIBQuery *query )")
               << QStringLiteral("{") << QStringLiteral("    AnsiString nometab = TabEsperadas->Strings[ix];")
               << QStringLiteral("    AnsiString nomecpo;");
        for (const TInfCampoIb& c : estrutura.Campos) {
            QString tipo = Rotinasgerais::Trim(c.TextoTipoSql());
            // The suffix with its leading space is 9 characters long: "VARCHAR( 40 ) NOT NULL"
            // becomes "VARCHAR( 40 )".
            if (tipo.endsWith(QLatin1String(" NOT NULL"))) tipo.chop(9);
            // The written code tests for the column first, so it can run at each opening. It sends
            // the ALTER TABLE through EnviaComandoDb, a method of the same generated class, which
            // also commits it.
            linhas << QStringLiteral("    nomecpo = \"") + Rotinasgerais::Trim(c.NomeCampo).toUpper() + QStringLiteral("\";")
                   << QStringLiteral("    if( !ExisteCampoIb( query, nometab, nomecpo ) )") << QStringLiteral("    {")
                   << QStringLiteral("        EnviaComandoDb( \"ALTER TABLE \"+nometab+\" ADD \"+nomecpo+ \" ") + tipo +
                          QStringLiteral(";\" );")
                   << QStringLiteral("    }");
        }
        linhas << QStringLiteral("}");
    }
}

}  // namespace pranchelo
