#pragma once

// The workbench's metadata query module: 45 generic query pairs on the
// connection of the database under study (dmdb), the metadata lists of the
// workbench's tabs, the foreign-key view's openers and readers, the reader of
// a table's field names and the generator of C++ lines that rebuild a query.
// A pair is busy exactly while its query is open; every SQL text is built
// one clause a line, as the windows show it.

#include "common/ModuloConsulta.h"
#include "tools/structure/metadata/RegistrosMetadados.h"

#include <QString>
#include <QStringList>

namespace ui {
class DBGrid;
}

namespace pranchelo {

class Tdmdb;

class Tdmarquivos : public consulta::ModuloConsulta {
public:
    // On the given connection module; without one, on dmdb once it exists.
    explicit Tdmarquivos(Tdmdb* conexao = nullptr);
    ~Tdmarquivos() override;

    // Drops the pairs before their connection goes.
    void Desliga();

    // Gives back the pair a grid shows and detaches the grid; a grid without
    // a data source is left alone.
    void DesligaGrade(ui::DBGrid* grade);

    ui::DataSource* AbreIndicesFkTabela(const QString& tabela);
    ui::DataSource* AbreSegmentosIndice(const QString& indice);
    ui::DataSource* AbreIndicePorNome(const QString& indice);
    // The metadata lists: modo 0 the user's objects, 1 all; an order text
    // (column names) replaces the default order. Generators, procedures and
    // triggers refuse another modo with "ERRO ROTINA Tdmarquivos::<op>:
    // PARAMETRO modo não previsto (<modo>)".
    ui::DataSource* AbreSystemGenerators(int modo, const QString& ordem);
    ui::DataSource* AbreSystemIndices(int modo, const QString& ordem);
    ui::DataSource* AbreChavesEstrangeiras(int modo, const QString& ordem);
    ui::DataSource* AbreSystemProcedures(int modo, const QString& ordem);
    ui::DataSource* AbreSystemTriggers(int modo, const QString& ordem);
    ui::DataSource* AbreRestricoesCheck(int modo, const QString& ordem);
    ui::DataSource* AbreChavesPrimarias(int modo, const QString& ordem);
    ui::DataSource* AbreRelacionamentos(int modo, const QString& ordem);
    // Every user column of the table with its member type, accessor and
    // type word; a failure is shown with the SQL lines and raised as
    // "erro rotina dmarquivos::AbreRDBCamposTab:" + message.
    ui::DataSource* AbreRDBCamposTab(const QString& tabela, const QString& ordem);

    // The foreign key of that index (an empty record when there is none); it
    // holds two pairs at its peak and gives both back.
    TInfChaveEstrang ObtemChaveEstrangeira(const QString& indice);
    QString ObtemCamposIndice(const QString& indice);
    QString ObtemTabelasIndice(const QString& indice);
    // The table's field names in column order. An empty name shows "nome da
    // tabela vazio" and leaves the list; a name that is no table of the
    // database empties it and runs nothing.
    void ObtemCamposDaTabela(const QString& tabela, QStringList& lista);

    // C++ lines that rebuild the SQL text of origem, each line an escaped
    // string literal.
    static void TextoCppConsulta(const QStringList& origem, int brancos, QStringList& destino, bool usaQqq);

    void EnviaComandoDb(const QStringList& lista) override;

private:
    // The pairs bound to the connection module's db and tr.
    void Liga();
    Tdmdb* conexao_;
};

extern Tdmarquivos* dmarquivos;

}  // namespace pranchelo
