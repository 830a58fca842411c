-- Migration 009: The stamps migration 008 could not read, rewritten by the
-- program's own reader of time stamps (utc_stamp), the one the restore and
-- the sync read arriving stamps with: offsets as +hhmm or +hh, a lower-case
-- "t" or "z", a trailing space, a date alone. A stamp without a zone is
-- local time. Only rows holding a stamp not yet in the stored form are
-- touched; text that is no time stamp is left as it is.

UPDATE accounts SET
    created_at = COALESCE(utc_stamp(created_at), created_at),
    updated_at = COALESCE(utc_stamp(updated_at), updated_at),
    deleted_at = COALESCE(utc_stamp(deleted_at), deleted_at)
WHERE created_at NOT GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]T[0-9][0-9]:[0-9][0-9]:[0-9][0-9]Z'
   OR updated_at NOT GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]T[0-9][0-9]:[0-9][0-9]:[0-9][0-9]Z'
   OR deleted_at NOT GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]T[0-9][0-9]:[0-9][0-9]:[0-9][0-9]Z';

UPDATE categories SET
    created_at = COALESCE(utc_stamp(created_at), created_at),
    updated_at = COALESCE(utc_stamp(updated_at), updated_at),
    deleted_at = COALESCE(utc_stamp(deleted_at), deleted_at)
WHERE created_at NOT GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]T[0-9][0-9]:[0-9][0-9]:[0-9][0-9]Z'
   OR updated_at NOT GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]T[0-9][0-9]:[0-9][0-9]:[0-9][0-9]Z'
   OR deleted_at NOT GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]T[0-9][0-9]:[0-9][0-9]:[0-9][0-9]Z';

UPDATE transactions SET
    created_at = COALESCE(utc_stamp(created_at), created_at),
    updated_at = COALESCE(utc_stamp(updated_at), updated_at),
    deleted_at = COALESCE(utc_stamp(deleted_at), deleted_at)
WHERE created_at NOT GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]T[0-9][0-9]:[0-9][0-9]:[0-9][0-9]Z'
   OR updated_at NOT GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]T[0-9][0-9]:[0-9][0-9]:[0-9][0-9]Z'
   OR deleted_at NOT GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]T[0-9][0-9]:[0-9][0-9]:[0-9][0-9]Z';

UPDATE split_lines SET
    created_at = COALESCE(utc_stamp(created_at), created_at),
    updated_at = COALESCE(utc_stamp(updated_at), updated_at)
WHERE created_at NOT GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]T[0-9][0-9]:[0-9][0-9]:[0-9][0-9]Z'
   OR updated_at NOT GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]T[0-9][0-9]:[0-9][0-9]:[0-9][0-9]Z';

UPDATE recurring_transactions SET
    created_at = COALESCE(utc_stamp(created_at), created_at),
    updated_at = COALESCE(utc_stamp(updated_at), updated_at),
    deleted_at = COALESCE(utc_stamp(deleted_at), deleted_at)
WHERE created_at NOT GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]T[0-9][0-9]:[0-9][0-9]:[0-9][0-9]Z'
   OR updated_at NOT GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]T[0-9][0-9]:[0-9][0-9]:[0-9][0-9]Z'
   OR deleted_at NOT GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]T[0-9][0-9]:[0-9][0-9]:[0-9][0-9]Z';

UPDATE reconciliations SET
    completed_at = COALESCE(utc_stamp(completed_at), completed_at),
    created_at = COALESCE(utc_stamp(created_at), created_at),
    updated_at = COALESCE(utc_stamp(updated_at), updated_at),
    deleted_at = COALESCE(utc_stamp(deleted_at), deleted_at)
WHERE completed_at NOT GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]T[0-9][0-9]:[0-9][0-9]:[0-9][0-9]Z'
   OR created_at NOT GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]T[0-9][0-9]:[0-9][0-9]:[0-9][0-9]Z'
   OR updated_at NOT GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]T[0-9][0-9]:[0-9][0-9]:[0-9][0-9]Z'
   OR deleted_at NOT GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]T[0-9][0-9]:[0-9][0-9]:[0-9][0-9]Z';

UPDATE transaction_templates SET
    created_at = COALESCE(utc_stamp(created_at), created_at),
    updated_at = COALESCE(utc_stamp(updated_at), updated_at)
WHERE created_at NOT GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]T[0-9][0-9]:[0-9][0-9]:[0-9][0-9]Z'
   OR updated_at NOT GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]T[0-9][0-9]:[0-9][0-9]:[0-9][0-9]Z';

UPDATE sync_queue SET
    created_at = COALESCE(utc_stamp(created_at), created_at)
WHERE created_at NOT GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]T[0-9][0-9]:[0-9][0-9]:[0-9][0-9]Z';
