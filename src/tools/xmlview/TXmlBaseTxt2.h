#pragma once

// The viewer's field-list records: a record declares its fields once, in a
// fixed order, as a run-time list of named descriptors; the reader sets
// values by tag name (letter case ignored) and the windows read them back by
// name. A value under a name the record does not declare is kept as a line
// of its unforeseen list, shown under "NÃO PREVISTOS". Values are texts:
// decimals with a comma, dates as dd/mm/yyyy, no double quotes.
//
// These are the viewer's own classes; the NF-e store of the main program
// has classes of the same names with other rules.

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace fb {
class Query;
}

namespace quindaral {

// Type codes of a declared field.
enum TipoCpoXml : int { CpoTexto = 0, CpoData = 4, CpoDecimal = 6, CpoInteiro = 7 };

struct TTipoCpoXml_x {
    TTipoCpoXml_x(const QString& nome, int tipo, int tamanho) : Nome(nome), Tipo(tipo), Tamanho(tamanho) {}
    QString Nome;
    int Tipo;
    // The declared width of a text field; recorded only.
    int Tamanho;
    QString Valor;
};

class TXmlBaseTxt2 {
public:
    TXmlBaseTxt2();
    virtual ~TXmlBaseTxt2();
    TXmlBaseTxt2(const TXmlBaseTxt2&) = delete;
    TXmlBaseTxt2& operator=(const TXmlBaseTxt2&) = delete;

    // A record class replaces it: Limpa, then AdicionaCampo per field.
    virtual void DefineCampos();
    // Every value empty, the unforeseen lines gone; the fields stay.
    virtual void Limpa();
    // Runs the record's statement text through the command; false on any
    // failure. Nothing in the viewer calls it.
    virtual bool GravaDadosSql(fb::Query& comando);
    // Does nothing and answers false.
    virtual bool GravaDados();

    void AdicionaCampo(const QString& nome, int tipo, int tamanho);
    // The value converted by the field's type code; an undeclared name
    // becomes the line "cpo: <name> - vlr: <value>". Any failure comes out
    // as "ERRO ROTINA TXmlBaseTxt2::AdicionaDado..." with its cause.
    void AdicionaDado(const QString& nome, const QString& valor);
    // As AdicionaDado, the value only stripped of double quotes.
    void AdicionaDadoTexto(const QString& nome, const QString& valor);
    // Always a line "cpo: <label> - vlr: <text>".
    void AdicionaNaoPrevisto(const QString& rotulo, const QString& texto);
    // The field of the name (upper-cased, whole, blanks counting), or null;
    // raises "falta adicionar campos" on a record without fields.
    TTipoCpoXml_x* PegaCampo(const QString& nome);
    int QtdeCampos() const { return int(Campos.size()); }
    // The value, or "NaoPrevistos: <name>" when no field has the name.
    QString PegaVlrCpo(const QString& nome);
    // The value by the name trimmed and upper-cased, or ""; never raises.
    QString PegaValor(const QString& nome) const;
    // Every value becomes "0"; the unforeseen lines stay.
    void ClearVlrCpos();
    // "name: value" per field, "", "NÃO PREVISTOS", the unforeseen lines.
    void ExibeCampos(QStringList& linhas) const;

    const std::vector<std::unique_ptr<TTipoCpoXml_x>>& CamposDeclarados() const { return Campos; }
    const QStringList& LinhasNaoPrevistas() const { return NaoPrevistos; }

protected:
    std::vector<std::unique_ptr<TTipoCpoXml_x>> Campos;
    QStringList NaoPrevistos;
    // Filled by no class of the viewer.
    QStringList ComandoSql;
};

// The attribute texts of the document's top elements.
struct TInfDocXml {
    QString Version, Encoding;
    void Limpa() { Version.clear(), Encoding.clear(); }
};
struct TInfNfeProc {
    QString Xmlns, Versao;
    void Limpa() { Xmlns.clear(), Versao.clear(); }
};
// infNFe's first and second attributes in document order, whatever their
// names.
struct TInfInfNfe {
    QString Atributo1, Atributo2;
    void Limpa() { Atributo1.clear(), Atributo2.clear(); }
};

}  // namespace quindaral
