#pragma once

// Fiscal actions, the documents drawn up in them and the start-of-audit term.

#include "common/RecordBase.h"
#include "records/TInfCadContrib.h"

// One fiscal action (a row of AA0360_ACOESFISCAIS) with its taxpayer. The
// loader leaves Contrib alone: the query routine reads the taxpayer whose
// CNPJ is CODCONTRIB, else the one whose state registration it is, and
// assigns it.
class TInfCadAcoesFiscais : public records::Registro<TInfCadAcoesFiscais> {
public:
    int CODIGO = 0;
    QString CODCONTRIB;
    QString DESCRICAO;
    QString OBSERVACOES;
    int CONTROLE = 0;
    TInfCadContrib Contrib;

    // Clears the list; when loaded, the action's five lines followed by the
    // taxpayer's dump. True when the list holds a line.
    bool Descreve(QStringList& linhas) const;
    bool Descreve(QStringList* linhas) const { return Descreve(*linhas); }

    static const records::Colunas<TInfCadAcoesFiscais>& Colunas();
};

// A notification, notice of infraction or closing term (a row of
// AA0364_ACOESFIS_AI_NF) with its fiscal action.
class TInfCadAiNfTe : public records::Registro<TInfCadAiNfTe, records::ComDump> {
public:
    int CODIGO = 0;
    int COD_ACAOFISCAL = 0;
    int GR_ACAOFISCAL = 0;
    QString DATA_LAVRATURA;
    int TIPO = 0;  // 1 notification, 2 notice of infraction, 3 closing term
    QString NUMERO;
    int CONTROLE = 0;
    TInfCadAcoesFiscais AcaoFiscal;

    // The kind of document as text.
    QString TextoTipo() const;
    // TextoTipo, a blank, NUMERO, ", lavrado em " and DATA_LAVRATURA.
    QString TextoIdentificacao() const;

    // Clears the list; when loaded, the document's seven lines, an empty
    // line, "AÇÃO FISCAL:", an empty line and the action's dump.
    bool Descreve(QStringList& linhas) const;
    bool Descreve(QStringList* linhas) const { return Descreve(*linhas); }

    static const records::Colunas<TInfCadAiNfTe>& Colunas();
};

// What the start-of-audit term prints. The caller sets every field and then
// ok; nothing loads it.
class TParTermoIniFiscaliz : public records::Registro<TParTermoIniFiscaliz, 0> {
public:
    QString DataTermo;  // dd/mm/yyyy
    QString NumeroOs;
    QString NomeUsuario;
    QString FuncaoUsuario;
    QString CodigoUsuario;
    QString NomeContrib;
    QString EnderecoContrib;
    QString InscricaoContrib;
    QString CnpjContrib;
    QString TextoLivre;  // when not empty, the body of the term

    // The body of the term: empty while not filled (ok false), TextoLivre
    // when given, otherwise the standard text with the date written out.
    QString TextoTermo() const;
};
